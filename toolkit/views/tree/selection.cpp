/// \file
/// The current item and the selection. What the mouse and the keyboard do with them is in input.cpp.

#include "toolkit/views/tree/item_walks.h"
#include "toolkit/views/tree/tree_impl.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace VUVUre {
namespace {

/// Indexes that stay right when a handler changes the tree.
std::vector<QPersistentModelIndex> persistentIndexes(const QItemSelection& selection)
{
    const QModelIndexList indexes = selection.indexes();
    return {indexes.begin(), indexes.end()};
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
    ItemRef item = from;
    const auto suspended = tree->suspendUpdates();
    ClearSelectedItems(nullptr);
    while (item) {
        SelectItem(item, true);
        item = item && item != to ? siblingOf(*item, forward) : nullptr;
    }
    return true;
}

void TreeViewQt::ClearSelectedItems(QStandardItem* keep)
{
    const auto tree = ownerImpl();
    if (!tree || tree->rangeList.empty())
        return;

    const auto suspended = tree->suspendUpdates();
    const ItemRef kept = tree->rangeList.contains(keep) ? keep : nullptr;
    const std::vector<ItemRef> listed(tree->rangeList.items().begin(), tree->rangeList.items().end());

    // Scrolling to each of them would pull the pressed item away from under the mouse.
    const bool autoScroll = hasAutoScroll();
    setAutoScroll(false);
    for (const ItemRef& item : listed) {
        if (!item || item == keep)
            continue;
        selectionModel()->select(item->index(), QItemSelectionModel::Deselect);
        if (item && tree->multiSelection)
            makeCurrent(*item);
    }
    if (!tree->widget())
        return;
    setAutoScroll(autoScroll);

    tree->rangeList.clear();
    SelectItem(kept, true);
}

void TreeViewQt::ClearAllChildNodeState(QStandardItem* item)
{
    if (!item)
        return;

    std::vector<ItemRef> selected;
    forEachDescendant(*item, [&](QStandardItem& descendant) {
        if (isSelected(&descendant))
            selected.emplace_back(&descendant);
    });
    for (const ItemRef& descendant : selected) {
        if (descendant)
            DeselectItem(descendant);
    }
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
