/// \file
/// What ItemDelegate paints over Qt's own picture of a cell.

#include "toolkit/views/list/item_delegate.h"
#include "toolkit/views/list/list_box_impl.h"
#include "toolkit/views/list/sort_pause.h"

#include <QPainter>
#include <QSignalBlocker>

namespace VUVUre {
namespace {

bool isSelected(const QStyleOptionViewItem& cell)
{
    return cell.state.testFlag(QStyle::State_Selected);
}

/// Clicks and hit tests know only cells that hold an item. No handler may run while painting, so nobody is told.
void ensureButtonItem(QTableWidget& table, const QModelIndex& index)
{
    if (table.item(index.row(), index.column()))
        return;

    // With sorting on, setting an item in the sorted column makes Qt move the row, which must not
    // happen halfway through painting.
    const SortPause pause(table);
    // Without the blocker, setItem() would emit a change and reach onCellChanged().
    const QSignalBlocker unreported(table.model());
    table.setItem(index.row(), index.column(), new QTableWidgetItem(QString()));
}

void paintUnderline(QPainter& painter, const QRect& cell)
{
    painter.setPen(QPalette().color(QPalette::Midlight));
    painter.drawLine(cell.bottomLeft(), cell.bottomRight());
}

void paintRowButton(QPainter& painter, const QStyleOptionViewItem& cell, const QImage& picture)
{
    if (isSelected(cell))
        painter.fillRect(cell.rect, QPalette().color(QPalette::Light));
    // Centres the picture: a cell of 24 by 14 and a picture of 16 by 10 leave 8 by 4, so it starts
    // 4 to the right and 2 down. A larger picture starts outside the cell.
    const QSize spare = cell.rect.size() - picture.size();
    painter.drawImage(cell.rect.left() + spare.width() / 2, cell.rect.top() + spare.height() / 2, picture);
}

/// Covers the picture that the style has tinted with the highlight.
void paintPictureOnLightBox(QPainter& painter, const QStyleOptionViewItem& cell, const QStyle& style)
{
    const QSize size = cell.decorationSize;
    const int margin = style.pixelMetric(QStyle::PM_HeaderMargin, nullptr, cell.widget) + 1;

    int left = cell.rect.left();
    if (cell.features.testFlag(QStyleOptionViewItem::HasCheckIndicator)) {
        // Measured from the cell's edge, left() is the gap before the check box, and right() + 1
        // is that gap plus the box, so the sum leaves the same gap behind it. For a cell at 100
        // with a box 13 wide at 103, 3 + 15 + 1 makes 19, and the picture's area starts at 119.
        const QRect check = style.subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &cell).translated(-left, 0);
        left += check.left() + check.right() + 1;
    }

    painter.fillRect(left, cell.rect.top(), size.width() + 2 * margin + 1, cell.rect.height(),
                     QPalette().color(QPalette::Light));
    painter.drawPixmap(left + margin, cell.rect.top() + (cell.rect.height() - size.height()) / 2,
                       cell.icon.pixmap(size));
}

} // namespace

void ItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    QStyledItemDelegate::paint(painter, cell, index);

    const auto list = ownerImpl();
    if (!list)
        return;

    // The painter goes on to other cells, so the pen set for the underline must not stay.
    painter->save();
    if (list->underlinesItems)
        paintUnderline(*painter, cell.rect);
    if (list->isButtonColumn(index.column())) {
        ensureButtonItem(m_table, index);
        paintRowButton(*painter, cell, list->rowButton);
    }
    // Comes after the underline, and so covers it below the picture.
    if (isSelected(cell) && !cell.icon.isNull())
        paintPictureOnLightBox(*painter, cell, *m_table.style());
    painter->restore();
}

} // namespace VUVUre
