/// \file
/// The check boxes of the standard mode, and how a click spreads a state.

#include "toolkit/views/tree/item_walks.h"
#include "toolkit/views/tree/tree_impl.h"

#include <QGuiApplication>

namespace VUVUre {
namespace {

/// A child that has the state already shields its subtree.
void SetChildCheck(const QStandardItem& item, bool checked)
{
    for (int row = 0; row < item.rowCount(); ++row) {
        if (QStandardItem* child = item.child(row); child && isChecked(*child) != checked) {
            setChecked(*child, checked);
            SetChildCheck(*child, checked);
        }
    }
}

bool areAllChildrenChecked(const QStandardItem& parent)
{
    for (int row = 0; row < parent.rowCount(); ++row) {
        if (const QStandardItem* child = parent.child(row); child && !isChecked(*child))
            return false;
    }
    return true;
}

/// Only the parent follows: the ancestors above it keep their state.
void SetParentCheck(const QStandardItem& item, bool checked)
{
    QStandardItem* parent = item.parent();
    // Unchecking one child is enough to uncheck the parent, while checking needs all of them: with
    // three children, the parent gets its check along with the third.
    if (parent && isChecked(*parent) != checked && (!checked || areAllChildrenChecked(*parent)))
        setChecked(*parent, checked);
}

} // namespace

template<typename Visit>
void TreeView::impl::forEachFrom(QStandardItem* start, const Visit& visit) const
{
    if (!start && standardView())
        start = model->item(0);
    if (!holds(start))
        return;
    // Covers `start`, its later siblings and what lies below them, but not its earlier siblings. A
    // null `start` was replaced by the first root above, which makes this the whole tree.
    for (QStandardItem* item = start; item; item = siblingOf(*item, true))
        forEachInSubtree(*item, visit);
}

void TreeView::impl::SetCheckableItems(bool checkable, QStandardItem* start)
{
    forEachFrom(start, [checkable](QStandardItem& item) { item.setCheckable(checkable); });
}

// Appends to `items` without clearing it first.
void TreeView::impl::GetCheckedItems(std::list<QStandardItem*>& items, QStandardItem* start) const
{
    forEachFrom(start, [&items](QStandardItem& item) {
        if (isChecked(item))
            items.push_back(&item);
    });
}

bool TreeView::impl::clickWithCheckBoxes(const ItemRef& clicked)
{
    const Hit hit = hitAtCursor();
    // Guarded references, because making the item current and firing the event both run handlers
    // that may remove it; hence `item` is tested anew after each. `previous` is taken before
    // lastClickedItem is overwritten below.
    const ItemRef item = hit.item;
    const ItemRef previous = hit.isOnContent() ? lastClickedItem : ItemRef();

    // Not for an item that the press has made current: with Control held, Qt would toggle its selection back.
    if (hit.isOnContent() && widget()->currentItem() != item)
        widget()->setCurrentIndex(item->index());
    if (item && (hit.zones & HitCheckBox))
        fire(&TreeView::CheckBoxClicked, hit.item);
    if (item && (hit.zones & HitCheckBox)) {
        // Read only after the handler has run, so that a state it set is the one that spreads.
        const bool checked = isChecked(*item);
        setChecked(*item, checked);
        SetChildCheck(*item, checked);
        SetParentCheck(*item, checked);
    }
    if (clicked)
        lastClickedItem = clicked;

    // An exact comparison: Shift together with Control doesn't extend a range.
    if (QGuiApplication::queryKeyboardModifiers() != Qt::ShiftModifier)
        return false;
    if (item)
        checkRangeTo(hit, previous);
    return true;
}

void TreeView::impl::checkRangeTo(const Hit& hit, QStandardItem* previous)
{
    // Without a previous item the earlier anchor stays, so that several Shift clicks can extend
    // from the same place.
    if (previous)
        rangeAnchor = previous;
    QStandardItem* anchor = rangeAnchor;
    if (!anchor || !isChecked(*anchor) || anchor->parent() != hit.item->parent())
        return;

    rangeEnd = hit.item;
    const bool forward = widget()->GetTopItem({anchor, hit.item}) == anchor;
    SelItemRange(anchor, rangeEnd, hit.zones & HitCheckBox, forward, isChecked(*hit.item));
}

bool TreeView::impl::SelItemRange(QStandardItem* from, QStandardItem* to, bool onBox, bool forward, bool check)
{
    if (from == to || from->parent() != to->parent())
        return false;

    // A click on the box gives the run the state that the box now has. A click beside it gives the
    // opposite: with the clicked item checked, onBox is false and check true, so the run is
    // unchecked.
    const bool checked = onBox == check;
    bool changed = false;
    QStandardItem* item = from;
    // Starts with `from` and stops short of `to`. If `to` doesn't lie in the given direction, the
    // siblings run out and `item` ends as null.
    for (; item && item != to; item = siblingOf(*item, forward)) {
        if (isChecked(*item) == checked)
            continue;
        changed = true;
        setChecked(*item, checked);
        SetChildCheck(*item, checked);
        if (checked)
            rangeList.add(item);
        else
            rangeList.remove(item);
    }
    // Once for the whole run, as it looks at every sibling. The end item's check reaches neither parent nor children.
    if (changed)
        SetParentCheck(*from, checked);
    if (item)
        setChecked(*item, true);
    return true;
}

void TreeView::SetCheckMode(CheckMode mode)
{
    if (!d->standardView())
        return;

    d->SetCheckableItems(mode != CheckModeNone, nullptr);
    if (mode != CheckModeNone) {
        SetMultiSelection(true);
        // Must come before checkMode is stored: once a mode with check boxes is set,
        // EnableRowsDragAndDrop() returns early and would leave dragging enabled in the view.
        // CheckModeNone turns neither dragging back on nor multiple selection off.
        EnableRowsDragAndDrop(false);
    }
    d->checkMode = mode;
}

TreeView::CheckMode TreeView::GetCheckMode() const
{
    return d->standardView() ? d->checkMode : CheckModeNone;
}

// Changes this item alone; unlike a click, it reaches neither children nor parent.
void TreeView::SetCheck(QStandardItem* item, bool checked)
{
    if (d->holds(item))
        setChecked(*item, checked);
}

bool TreeView::GetCheck(QStandardItem* item) const
{
    return d->holds(item) && isChecked(*item);
}

std::list<QStandardItem*> TreeView::CheckedItems() const
{
    std::list<QStandardItem*> items;
    d->GetCheckedItems(items, nullptr);
    return items;
}

} // namespace VUVUre
