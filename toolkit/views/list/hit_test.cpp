/// \file
/// What lies under a point, and the tool tips that depend on it.

#include "toolkit/core/dialog/tool_tip_text.h"
#include "toolkit/views/item_option.h"
#include "toolkit/views/list/list_box_impl.h"

#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QToolTip>

namespace VUVUre {
namespace {

constexpr int kPictureIndent = 6;
constexpr int kPictureDrop = 3;
constexpr int kContentPadding = 11;

struct Hit {
    unsigned int flags = ListBox::kHitNowhere;
    int contentWidth = 0;
};

unsigned int flagIf(bool condition, ListBox::HitFlag flag)
{
    return condition ? static_cast<unsigned int>(flag) : 0;
}

Hit hitFirstCell(const QTableWidget& table, const QStyleOptionViewItem& cell, QPoint point)
{
    const auto partOf = [&](QStyle::SubElement part) { return table.style()->subElementRect(part, &cell, &table); };
    const QRect check = partOf(QStyle::SE_ItemViewItemCheckIndicator);
    QRect picture;
    if (!cell.icon.isNull()) {
        picture = partOf(QStyle::SE_ItemViewItemDecoration);
        const bool hasCheckBox = cell.features.testFlag(QStyleOptionViewItem::HasCheckIndicator);
        picture.translate(hasCheckBox ? check.left() - cell.rect.left() : kPictureIndent,
                          (cell.rect.height() - picture.height()) / 2 + kPictureDrop);
    }

    const unsigned int parts =
        flagIf(check.contains(point), ListBox::kHitCheckBox) | flagIf(picture.contains(point), ListBox::kHitPicture);
    const QRect beforeText = cell.icon.isNull() ? check : picture;
    const int indent = beforeText.isNull() ? 0 : beforeText.right() + 1 - cell.rect.left();
    const QRect text = partOf(QStyle::SE_ItemViewItemText);
    return {parts ? parts : flagIf(cell.rect.contains(point), ListBox::kHitCell), indent + text.right() - text.left()};
}

bool showHeaderTooltip(const QTableWidget& table, int x, QPoint screenPosition)
{
    const QHeaderView& header = *table.horizontalHeader();
    const QTableWidgetItem* caption = table.horizontalHeaderItem(header.logicalIndexAt(x));
    if (header.isHidden() || !caption)
        return false;

    QToolTip::showText(screenPosition, caption->toolTip());
    return true;
}

} // namespace

QStyleOptionViewItem ListBoxQt::firstCellOption(const QTableWidget& table, int row) const
{
    const auto list = ownerImpl();
    const bool hasCheckBox = list && list->checkMode != ListBox::CheckMode::None;
    return itemOption(table, table.model()->index(row, 0), table.font(), viewOptions().decorationSize, hasCheckBox);
}

QTableWidgetItem* ListBoxQt::HitTest(Point point, unsigned int* flags, int* column, Size* size) const
{
    const QModelIndex index = indexAt(toQt(point));
    QTableWidgetItem* found = item(index.row(), index.column());
    const QRect cell = visualRect(index);

    Hit hit;
    int hitColumn = found ? index.column() : -1;
    if (hitColumn == 0) {
        hit = hitFirstCell(*this, firstCellOption(*this, index.row()), toQt(point));
    } else if (found) {
        hit = {flagIf(cell.contains(toQt(point)), ListBox::kHitCell), fontMetrics().horizontalAdvance(found->text())};
        if (const auto list = ownerImpl(); list && list->isButtonColumn(hitColumn)) {
            hit.flags = ListBox::kHitRowButton;
            --hitColumn;
        }
    }

    if (flags)
        *flags = hit.flags;
    if (column)
        *column = hitColumn;
    if (size && found)
        *size = {hit.contentWidth + kContentPadding, cell.height()};
    return found;
}

QRect ListBoxQt::GetTextRect(const QTableWidget* table, int row) const
{
    if (!table->item(row, 0))
        return {};

    const QStyleOptionViewItem option = firstCellOption(*table, row);
    return table->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, table);
}

bool ListBoxImpl::ShowTooltip(Point screenPosition)
{
    ListBoxQt* table = widget();
    if (!table)
        return false;

    const Point point = ScreenToClient(screenPosition);
    const QModelIndex index = table->indexAt(toQt(point));
    if (!index.isValid())
        return showHeaderTooltip(*table, point.x, toQt(screenPosition));

    int column = -1;
    Size needed;
    const QTableWidgetItem* item = showsCutTexts ? table->HitTest(point, nullptr, &column, &needed) : nullptr;
    const QRect area = table->visualRect(index);
    if (!item || isFitted(column) || needed.width < area.width() || item->text().isEmpty())
        return false;

    // As rich text, because Qt would take markup in the cell's text for formatting.
    QToolTip::showText(toQt(screenPosition), toolTipText(QStringList(item->text().toHtmlEscaped())), table->viewport(),
                       area);
    return true;
}

int ListBox::HitTest(Point point, unsigned int* flags, int* column) const
{
    const ListBoxQt* table = d->widget();
    return table && table->HitTest(point, flags, column, nullptr) ? table->rowAt(point.y) : -1;
}

} // namespace VUVUre
