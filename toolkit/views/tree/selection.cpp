/// \file
/// The current item and the selection. What the mouse and the keyboard do with them is in input.cpp.

#include "toolkit/views/tree/item_walks.h"
#include "toolkit/views/tree/tree_impl.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <unordered_set>

namespace VUVUre {
namespace {

/// Indexes that stay right when a handler changes the tree.
std::vector<QPersistentModelIndex> persistentIndexes(const QItemSelection& selection)
{
    const QModelIndexList indexes = selection.indexes();
    return {indexes.begin(), indexes.end()};
}

/// The indexes as a selection that lists them in the same order. Rows that follow each other downwards share a range:
/// QItemSelectionModel compares every range with every other at each change, so few ranges keep it fast.
QItemSelection selectionOf(const std::vector<QModelIndex>& indexes)
{
    QItemSelection selection;
    for (const QModelIndex& index : indexes) {
        if (!selection.isEmpty()) {
            const QItemSelectionRange& last = selection.constLast();
            if (last.parent() == index.parent() && last.bottom() + 1 == index.row()) {
                const QItemSelectionRange grown(last.topLeft(), index);
                selection.last() = grown;
                continue;
            }
        }
        selection.append(QItemSelectionRange(index));
    }
    return selection;
}

} // namespace

// The widget

bool TreeViewQt::isSelected(const QStandardItem* item) const
{
    return item && selectionModel()->isSelected(item->index());
}

bool TreeViewQt::IsAnyParentNodeSelected(QStandardItem* item) const
{
    return item && anyUpwardsFrom(item->parent(), [this](const QStandardItem* parent) { return isSelected(parent); });
}

QStandardItem* TreeViewQt::GetTopItem(const std::vector<QStandardItem*>& items) const
{
    const auto top = std::min_element(items.begin(), items.end(), [this](auto* first, auto* second) {
        return visualRect(first->index()).top() < visualRect(second->index()).top();
    });
    return top == items.end() ? nullptr : *top;
}

void TreeViewQt::makeCurrent(const QStandardItem& item)
{
    selectionModel()->setCurrentIndex(item.index(), QItemSelectionModel::NoUpdate);
}

void TreeViewQt::SelectItem(QStandardItem* item, bool makeCurrent)
{
    const auto tree = ownerImpl();
    if (!tree || !tree->holds(item))
        return;

    const ItemRef selected = item;
    const bool multi = tree->multiSelection;
    if (makeCurrent || !multi)
        this->makeCurrent(*item);
    // Adding an item again would move it to the end of the selection, and so change the order of a drag.
    if (selected && !multi)
        selectionModel()->select(item->index(), QItemSelectionModel::ClearAndSelect);
    else if (selected && !isSelected(item))
        selectionModel()->select(item->index(), QItemSelectionModel::Select);
    if (selected && multi)
        tree->rangeList.add(item);
}

void TreeViewQt::DeselectItem(QStandardItem* item)
{
    const auto tree = ownerImpl();
    if (!tree || !tree->holds(item))
        return;

    selectionModel()->select(item->index(), QItemSelectionModel::Deselect);
    if (tree->multiSelection)
        tree->rangeList.remove(item);
    else if (tree->widget())
        setCurrentIndex({});
}

bool TreeViewQt::SelectItems(QStandardItem* from, QStandardItem* to)
{
    const auto tree = ownerImpl();
    if (!tree || !from || !to || (from == to && tree->rangeList.empty()) || from->parent() != to->parent())
        return false;

    const bool forward = GetTopItem({from, to}) == from;
    const ItemRef first = from;
    const ItemRef last = to;
    const auto suspended = tree->suspendUpdates();
    ClearSelectedItems(nullptr);
    if (!tree->widget() || !first || !last)
        return true;

    // All in one change, in the order of the walk: one change for each item would copy the whole selection each time.
    const std::unordered_set<QStandardItem*> selected = selectedItems();
    std::vector<QModelIndex> gained;
    for (QStandardItem* item = first; item; item = item != last ? siblingOf(*item, forward) : nullptr) {
        tree->rangeList.add(item);
        if (selected.count(item) == 0)
            gained.push_back(item->index());
    }
    makeCurrent(*last);
    selectionModel()->select(selectionOf(gained), QItemSelectionModel::Select);
    return true;
}

void TreeViewQt::ClearSelectedItems(QStandardItem* keep)
{
    const auto tree = ownerImpl();
    if (!tree || tree->rangeList.empty())
        return;

    const auto suspended = tree->suspendUpdates();
    const ItemRef kept = tree->rangeList.contains(keep) ? keep : nullptr;
    std::vector<ItemRef> listed;
    for (QStandardItem* item : tree->rangeList.items()) {
        if (item && item != keep && item->index().isValid())
            listed.emplace_back(item);
    }

    // As if each had been current in turn. Scrolling to it would pull the pressed item away from under the mouse.
    const bool autoScroll = hasAutoScroll();
    setAutoScroll(false);
    if (tree->multiSelection && !listed.empty())
        makeCurrent(*listed.back().get());
    setAutoScroll(autoScroll);
    if (!deselectItems(listed))
        return;

    tree->rangeList.clear();
    SelectItem(kept, true);
}

void TreeViewQt::ClearAllChildNodeState(QStandardItem* item)
{
    if (!item || !item->hasChildren())
        return;

    const std::unordered_set<QStandardItem*> selected = selectedItems();
    std::vector<ItemRef> descendants;
    forEachDescendant(*item, [&](QStandardItem& descendant) {
        if (selected.count(&descendant) != 0)
            descendants.emplace_back(&descendant);
    });
    const auto tree = ownerImpl();
    if (!tree)
        return;
    deselectItems(descendants);
    for (const ItemRef& descendant : descendants)
        tree->rangeList.remove(descendant);
}

bool TreeViewQt::deselectSubtree(QStandardItem& item)
{
    const auto tree = ownerImpl();
    if (!tree)
        return false;

    // Range by range, as Qt deselects removed rows: a large subtree can hold far more items than the selection has
    // ranges, and Qt would compare each range that leaves with every other.
    const QModelIndex top = item.index();
    const auto isBelowTop = [&top](QModelIndex index) {
        while (index.isValid() && index != top)
            index = index.parent();
        return index.isValid();
    };
    QItemSelection staying;
    QItemSelection leaving;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        if (range.parent() != top.parent()) {
            (isBelowTop(range.parent()) ? leaving : staying).append(range);
        } else if (range.top() <= top.row() && top.row() <= range.bottom()) {
            const QModelIndex first = range.topLeft();
            const QModelIndex last = range.bottomRight();
            if (range.top() < top.row())
                staying.append(QItemSelectionRange(first, last.siblingAtRow(top.row() - 1)));
            if (top.row() < range.bottom())
                staying.append(QItemSelectionRange(first.siblingAtRow(top.row() + 1), last));
            leaving.select(top, top);
        } else {
            staying.append(range);
        }
    }
    if (leaving.isEmpty())
        return true;

    {
        const QScopedValueRollback silenced(tree->selectionSignalsEnabled, false);
        selectionModel()->select(staying, QItemSelectionModel::ClearAndSelect);
    }
    return tree->reportDeselection(persistentIndexes(leaving));
}

bool TreeViewQt::removeItemRow(const ItemRef& item)
{
    const auto tree = ownerImpl();
    // Reported before Qt removes the row: a handler that changed the tree in the middle of that would have it remove
    // another row, or one that is gone.
    if (!tree || !item || !deselectSubtree(*item) || !item)
        return false;
    const QScopedValueRollback silenced(tree->selectionSignalsEnabled, false);
    return item->model()->removeRow(item->row(), item->index().parent());
}

std::unordered_set<QStandardItem*> TreeViewQt::selectedItems() const
{
    std::unordered_set<QStandardItem*> items;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        items.insert(itemOf(index));
    return items;
}

bool TreeViewQt::deselectItems(const std::vector<ItemRef>& items)
{
    const auto tree = ownerImpl();
    if (!tree)
        return false;

    // Qt would split the selection's ranges one by one. So the selection is rather replaced by what is to stay, in
    // its order, and the items that leave it are reported in the order given.
    std::unordered_set<QStandardItem*> leaving;
    for (const ItemRef& item : items) {
        if (item)
            leaving.insert(item);
    }
    std::vector<QModelIndex> staying;
    std::unordered_set<QStandardItem*> left;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        QStandardItem* item = itemOf(index);
        if (leaving.count(item) == 0)
            staying.push_back(index);
        else
            left.insert(item);
    }
    if (left.empty())
        return true;

    std::vector<QPersistentModelIndex> reported;
    for (const ItemRef& item : items) {
        if (item && left.erase(item) != 0)
            reported.emplace_back(item->index());
    }
    {
        const QScopedValueRollback silenced(tree->selectionSignalsEnabled, false);
        selectionModel()->select(selectionOf(staying), QItemSelectionModel::ClearAndSelect);
    }
    return tree->reportDeselection(reported);
}

// The impl

void TreeView::impl::SelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (!selectionSignalsEnabled)
        return;

    const auto gained = persistentIndexes(selected);
    reportSelection(persistentIndexes(deselected), Reporting::Deselection);
    reportSelection(gained, Reporting::Selection);
}

bool TreeView::impl::reportDeselection(const std::vector<QPersistentModelIndex>& indexes)
{
    if (selectionSignalsEnabled)
        reportSelection(indexes, Reporting::Deselection);
    return widget() != nullptr;
}

void TreeView::impl::reportSelection(const std::vector<QPersistentModelIndex>& indexes, Reporting what)
{
    const QScopedValueRollback reporting(m_reporting, what);
    for (const QPersistentModelIndex& index : indexes) {
        if (virtualMode)
            currentVirtualItem = TreeModel::ItemFromIndex(index);
        fireFor(index, &TreeView::ItemSelectionChanged, &TreeView::VirtualItemSelectionChanged);
    }
}

std::list<QStandardItem*> TreeView::impl::SelectedItems() const
{
    std::list<QStandardItem*> items;
    const TreeViewQt* view = standardView();
    if (!view || (m_reporting == Reporting::Deselection && rangeList.empty()))
        return items;

    for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
        items.push_back(model->itemFromIndex(index));
    return items;
}

void TreeView::impl::resetRange()
{
    rangeAnchor = rangeEnd = nullptr;
    rangeList.clear();
}

// The control

QStandardItem* TreeView::CurrentItem() const
{
    return d->withWidget(&TreeViewQt::currentItem);
}

void TreeView::SetCurrentItem(QStandardItem* item)
{
    if (TreeViewQt* view = item ? d->viewOf(item) : d->standardView())
        view->setCurrentIndex(item ? item->index() : QModelIndex());
}

void TreeView::SelectItem(QStandardItem* item, bool select)
{
    const auto tree = d.shared();
    TreeViewQt* view = tree->viewOf(item);
    if (!view)
        return;
    if (!select) {
        view->DeselectItem(item);
        return;
    }

    const ItemRef selected = item;
    if (tree->multiSelection) {
        if (view->IsAnyParentNodeSelected(item))
            return;
        view->ClearAllChildNodeState(item);
    }
    if (selected)
        view->SelectItem(item, true);
}

bool TreeView::IsSelectedItem(QStandardItem* item) const
{
    const TreeViewQt* view = d->viewOf(item);
    return view && view->isSelected(item);
}

std::list<QStandardItem*> TreeView::SelectedItems() const
{
    return d->SelectedItems();
}

void TreeView::SetMultiSelection(bool on)
{
    const auto tree = d.shared();
    const QPointer<TreeViewQt> view = tree->standardView();
    if (!view)
        return;

    tree->multiSelection = on;
    view->setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    if (on)
        return;
    view->clearSelection();
    if (view && tree->lastClickedIndex.isValid())
        view->selectionModel()->select(tree->lastClickedIndex, QItemSelectionModel::Select);
}

bool TreeView::IsSetMultiSelection() const
{
    return d->multiSelection;
}

} // namespace VUVUre
