/// \file
/// The columns, their widths and their header.

#include "toolkit/core/pictures.h"
#include "toolkit/core/strings.h"
#include "toolkit/views/list/header_proxy_style.h"
#include "toolkit/views/list/list_box_impl.h"

#include <QGuiApplication>
#include <QHeaderView>

namespace VUVUre {
namespace {

/// Divides the width among the columns, leaving room for the scroll bar and the frame.
void shareOutWidth(QTableWidget& table, int count)
{
    constexpr int kFrameWidths = 2;
    const int reserved = table.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + kFrameWidths;

    QHeaderView& header = *table.horizontalHeader();
    header.setStretchLastSection(false);
    if (!header.isHidden()) {
        header.setDefaultSectionSize((table.width() - reserved) / count);
    } else if (count > 1) {
        for (int column = 0; column < count; ++column)
            table.setColumnWidth(column, (header.width() - reserved) / count);
    }
    header.setStretchLastSection(true);
}

void setHeaderPicture(ListBoxImpl& list, int column, const QIcon& picture, int size)
{
    if (QTableWidgetItem* caption = list.caption(column)) {
        list.headerStyle->SetHeaderIconSize(column, {size, size});
        caption->setIcon(picture);
    }
}

} // namespace

bool ListBoxImpl::isFitted(int column) const
{
    return hasColumn(column) && columnWidths[column] == ListBox::kFittedWidth;
}

QTableWidgetItem* ListBoxImpl::caption(int column) const
{
    return withWidget(&QTableWidget::horizontalHeaderItem, column);
}

void ListBoxImpl::SetColumnsCount(int count)
{
    if (count < 1 || count == columnsCount || comparing)
        return;

    Clear();
    if (!widget())
        return;

    widget()->fitPendingColumns();
    for (int column = 0; column < columnsCount; ++column) {
        if (QTableWidgetItem* item = caption(column))
            item->setIcon({});
    }
    resetColumns(count);

    const QImage picture = rowButton;
    removeButtonColumn();
    SetColumnForButtons(picture);
}

void ListBoxImpl::resetColumns(int count)
{
    columnsCount = count;
    // Emptied meanwhile, so that the new widths cannot pass for the user's.
    columnWidths.clear();
    widget()->setColumnCount(count);
    shareOutWidth(*widget(), count);
    columnWidths.assign(count, ListBox::kUserWidth);

    columnNames.clear();
    for (int column = 0; column < count; ++column)
        columnNames << QStringLiteral("Col %1").arg(column);
}

void ListBoxImpl::refit(int column)
{
    ListBoxQt* table = isFitted(column) ? widget() : nullptr;
    if (!table)
        return;

    table->fitColumnLater(column);
    wrapsText = false;
    table->setWordWrap(false);
}

void ListBoxImpl::onColumnResized(int column, int width)
{
    const bool isByUser = QGuiApplication::mouseButtons().testFlag(Qt::LeftButton) && !widget()->isFittingColumns();
    if (isByUser && column < static_cast<int>(columnWidths.size()))
        columnWidths[column] = width;
}

void ListBox::SetColumnsCount(int count)
{
    d->SetColumnsCount(count);
}

int ListBox::GetColumnsCount() const
{
    return d->columnsCount;
}

bool ListBox::SetColumnName(int column, const std::wstring& name)
{
    ListBoxQt* table = d->widget();
    if (!table || column < 0 || column >= d->columnNames.size())
        return false;

    d->columnNames[column] = toQString(name);
    table->setHorizontalHeaderLabels(d->columnNames);
    EnableColumnNames(true);
    return true;
}

void ListBox::EnableColumnNames(bool show)
{
    d->withWidget([show](ListBoxQt& table) { table.horizontalHeader()->setVisible(show); });
}

void ListBox::SetColumnWidth(int column, int width)
{
    if (!d->hasColumn(column))
        return;

    d->withWidget(&ListBoxQt::fitPendingColumns);
    d->columnWidths[column] = width;
    d->withWidget(&QTableView::setColumnWidth, column, width);
}

void ListBox::ResizeColumnToContent(int column, bool fit)
{
    if (!d->hasColumn(column))
        return;

    d->columnWidths[column] = fit ? kFittedWidth : kUserWidth;
    d->refit(column);
    d->withWidget(&ListBoxQt::fitPendingColumns);
}

bool ListBox::IsSetResizeColumnToContent(int column) const
{
    return d->isFitted(column);
}

std::vector<int> ListBox::GetColumnsWidth() const
{
    return d->columnWidths;
}

void ListBox::AddPictureToHeader(int column, const std::wstring& file, int size, BitmapType)
{
    setHeaderPicture(*d.shared(), column, QIcon(toQString(file)), size);
}

void ListBox::AddPictureToHeader(int column, const unsigned char* bytes, int length, ImageTypes type, int size,
                                 BitmapType)
{
    if (bytes)
        setHeaderPicture(*d.shared(), column, decodePicture(bytes, length, type), size);
    else if (QTableWidgetItem* caption = d->caption(column))
        caption->setIcon({});
}

void ListBox::SetHeaderTooltip(int column, const std::wstring& text)
{
    if (QTableWidgetItem* caption = d->caption(column))
        caption->setToolTip(toQString(text));
}

void ListBox::SetHeaderPictureAlign(int column, HeaderStyle style)
{
    if (style != HeaderStyle::PictureAfterText)
        return;

    d->withWidget([&](ListBoxQt& table) {
        d->headerStyle->SetHeaderItemStyle(column, style);
        table.horizontalHeader()->viewport()->update();
    });
}

ListBox::HeaderStyle ListBox::GetHeaderPictureAlign(int column) const
{
    return d->headerStyle ? d->headerStyle->itemStyle(column) : HeaderStyle::PictureBeforeText;
}

} // namespace VUVUre
