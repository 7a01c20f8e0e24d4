/// \file
/// The control itself, and its settings for look and interaction.

#include "toolkit/views/list/list_box.h"

#include "toolkit/core/colors.h"
#include "toolkit/views/list/list_box_impl.h"

#include <QHeaderView>

namespace VUVUre {

ListBox::ListBox()
    : BaseGUIObject(ControlType::ListBox)
    , d(*this)
{}

std::shared_ptr<BaseImplQt> ListBox::GetBaseImpl() const
{
    return d.base();
}

void ListBox::SetBackgroundColor(int color)
{
    d->backgroundColor = color;
    d->withWidget(setPaletteColor, QPalette::Base, color);
}

int ListBox::GetBackgroundColor() const
{
    return d->backgroundColor;
}

void ListBox::SetTextColor(int color)
{
    d->textColor = color;
    d->withWidget(&QWidget::setAutoFillBackground, true);
    d->withWidget(setPaletteColor, QPalette::Text, color);
}

int ListBox::GetTextColor() const
{
    return d->textColor;
}

void ListBox::SetItemTextColor(int row, RGBColor color)
{
    d->writeCell(row, 0, [color](QTableWidgetItem& cell) { cell.setForeground(QColor(color)); });
}

void ListBox::SetItemsHeight(int height)
{
    ListBoxQt* table = d->widget();
    if (!table || height <= 0)
        return;

    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(height);
}

void ListBox::UnderlineItems(bool underline)
{
    d->underlinesItems = underline;
    d->withWidget([](ListBoxQt& table) { table.viewport()->update(); });
}

void ListBox::SetShowGridlines(bool show)
{
    d->withWidget(&QTableView::setShowGrid, show);
}

void ListBox::EnableWordWrapText(bool wrap)
{
    d->withWidget(&ListBoxQt::fitPendingColumns);
    d->wrapsText = wrap;
    if (wrap)
        d->columnWidths.assign(d->columnWidths.size(), kUserWidth);
    d->withWidget(&QTableView::setWordWrap, wrap);
}

bool ListBox::IsEnableWordWrapText() const
{
    return d->wrapsText;
}

void ListBox::EnableItemsAutoTooltip(bool enable)
{
    d->showsCutTexts = enable;
}

void ListBox::SetAutomaticSearch(bool enable)
{
    d->withWidget(&ListBoxQt::setAutomaticSearch, enable);
}

void ListBox::SelectItemOnSetFocus(bool enable)
{
    d->withWidget(&ListBoxQt::setSelectsOnFocus, enable);
}

void ListBox::EnableRowsDragAndDrop(bool enable)
{
    d->dragsRows = enable;
    d->withWidget([&](ListBoxQt& table) {
        table.setDragDropMode(enable ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
        table.setDropIndicatorShown(enable);
        table.setDefaultDropAction(enable ? Qt::MoveAction : Qt::IgnoreAction);
        table.setDragDropOverwriteMode(false);
        table.setAcceptDrops(enable || IsAcceptDrops());
    });
}

bool ListBox::IsEnableRowsDragAndDrop() const
{
    return d->dragsRows;
}

} // namespace VUVUre
