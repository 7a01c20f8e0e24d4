/// \file
/// Where an item and the zones of its row are.

#include "toolkit/views/item_option.h"
#include "toolkit/views/tree/tree_impl.h"

#include <QCursor>
#include <QStyleOptionViewItem>

namespace VUVUre {
namespace {

/// How much wider than high the expander's zone is.
constexpr int kExpanderSlack = 2;
/// How far right of the style's place for it the picture's zone lies, in a row without a check box.
constexpr int kPictureShift = 6;

// Finds the zones of one row from rectangles in viewport coordinates. The row's rectangle starts
// right of the expander, and what lies left of both is indent. With a row that starts at x 40 and
// is 20 high, the expander is 22 wide and covers x 18 to 39, and the indent covers 0 to 17.
// Without an expander its rectangle has no width, so it contains no point and the indent reaches
// up to x 39.
unsigned int zonesAt(const QPoint& point, const QStandardItem& item, const QTreeView& view, bool hasExpander)
{
    const QStyleOptionViewItem option =
        itemOption(view, item.index(), item.font(), view.iconSize(), item.isCheckable());
    const QRect row = option.rect;
    const QRect checkBox = view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option);
    const int expanderWidth = hasExpander ? row.height() + kExpanderSlack : 0;
    const QRect expander(row.left() - expanderWidth, row.top(), expanderWidth, row.height());
    const QRect indent(0, row.top(), expander.left(), row.height());

    // Stays null for an item without an icon; a null rectangle contains no point, so HitPicture is
    // then never reported.
    QRect picture;
    if (!option.icon.isNull()) {
        picture = view.style()->subElementRect(QStyle::SE_ItemViewItemDecoration, &option, &view);
        picture.moveLeft(item.isCheckable() ? checkBox.right() + 2 * (checkBox.left() - indent.right())
                                            : picture.left() + kPictureShift);
        picture.moveBottom(picture.top() + row.height() - 1);
    }

    const std::pair<QRect, TreeView::HitZone> areas[] = {{indent, TreeView::HitIndent},
                                                         {expander, TreeView::HitExpander},
                                                         {checkBox, TreeView::HitCheckBox},
                                                         {picture, TreeView::HitPicture}};
    // The areas may overlap, so their flags are combined. HitLabel is only the remainder: a point
    // in the row that none of the four areas claims.
    unsigned int zones = 0;
    for (const auto& [area, zone] : areas) {
        if (area.contains(point))
            zones |= zone;
    }
    return zones == 0 && row.contains(point) ? TreeView::HitLabel : zones;
}

} // namespace

TreeView::impl::Hit TreeView::impl::hitAt(const QPoint& point) const
{
    TreeViewQt* view = standardView();
    if (!view)
        return {};

    // Comes before the position is looked up, so that a column width changed by the flush already
    // counts.
    view->flushColumnFit();
    QStandardItem* item = view->itemOf(view->indexAt(point));
    // An item without children has no expander zone, even while expanders are shown.
    return {item, item ? zonesAt(point, *item, *view, expandersShown && item->hasChildren()) : HitNowhere};
}

TreeView::impl::Hit TreeView::impl::hitAtCursor() const
{
    // Takes the cursor's position at the time of the call, not that of an event. Unlike hitAt(),
    // it needs widget() to be there.
    return hitAt(widget()->viewport()->mapFromGlobal(QCursor::pos()));
}

// The rectangle is in viewport coordinates, and null when the item has no view. `contentOnly`
// replaces the width alone: left edge and height stay those of the row.
QRect TreeView::impl::itemRect(const QStandardItem* item, bool contentOnly) const
{
    TreeViewQt* view = viewOf(item);
    if (!view)
        return {};

    view->flushColumnFit();
    QRect rect = view->visualRect(item->index());
    if (contentOnly)
        rect.setWidth(view->sizeHintForIndex(item->index()).width());
    return rect;
}

QStandardItem* TreeView::HitTest(Point point, unsigned int* zones) const
{
    const impl::Hit hit = d->hitAt(toQt(point));
    // Without the standard view the caller's variable keeps its old value; with it, a point on no
    // item gives HitNowhere and a null item.
    if (zones && d->standardView())
        *zones = hit.zones;
    return hit.item;
}

Rect TreeView::GetItemRect(QStandardItem* item, bool contentOnly) const
{
    return fromQt(d->itemRect(item, contentOnly));
}

} // namespace VUVUre
