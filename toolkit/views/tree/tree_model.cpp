/*
 * Serves a tree of VirtTreeItem nodes to a QTreeView, with the node's address in each index, so
 * that an index leads straight to its node. The row of an index is read from the node, so a
 * reorder has to renumber the nodes before it computes indexes. Check marks spread down and up the
 * tree on the nodes themselves, after which the views are refreshed as a whole. A sort first finds
 * every new order through the sort function, and only then moves nodes and remaps the persistent
 * indexes.
 */
#include "toolkit/views/tree/tree_model.h"

#include "toolkit/views/sort_order.h"
#include "toolkit/views/tree/image_hash_list.h"

#include <QPointer>
#include <QTreeView>

#include <algorithm>
#include <utility>

namespace VUVUre {

TreeModel::TreeModel(QTreeView* view)
    : QAbstractItemModel(view)
    , m_view(view)
{}

VirtTreeItem* TreeModel::ItemFromIndex(const QModelIndex& index)
{
    return index.isValid() ? static_cast<VirtTreeItem*>(index.internalPointer()) : nullptr;
}

VirtTreeItem* TreeModel::nodeOrRoot(const QModelIndex& index) const
{
    return index.isValid() ? ItemFromIndex(index) : Root();
}

QModelIndex TreeModel::indexOf(VirtTreeItem* node) const
{
    return node && node != Root() ? createIndex(node->Row(), 0, node) : QModelIndex();
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex() tests against rowCount() and columnCount(), so Child() is asked only for rows
    // that exist.
    return hasIndex(row, column, parent) ? indexOf(nodeOrRoot(parent)->Child(row)) : QModelIndex();
}

QModelIndex TreeModel::parent(const QModelIndex& index) const
{
    // A top-level node's parent is the root, which indexOf() turns into the invalid index that Qt
    // expects there.
    return indexOf(nodeOrRoot(index)->ParentItem());
}

int TreeModel::rowCount(const QModelIndex& parent) const
{
    return parent.column() > 0 ? 0 : nodeOrRoot(parent)->ChildCount();
}

int TreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Column 0 is checkable even without check boxes; data() then gives no check state, so Qt
    // draws no box.
    return (Qt::ItemIsSelectable | Qt::ItemIsEnabled).setFlag(Qt::ItemIsUserCheckable, index.column() == 0);
}

QVariant TreeModel::data(const QModelIndex& index, int role) const
{
    const VirtTreeItem* node = ItemFromIndex(index);
    if (!node || (role == Qt::CheckStateRole && !m_checkBoxes))
        return {};
    if (role != Qt::DecorationRole)
        return node->Data(role, index.column());

    const QIcon icon = m_imageCache ? m_imageCache->icon(node->GetIcon()) : QIcon();
    return icon.isNull() ? QVariant() : QVariant(icon);
}

bool TreeModel::setData(const QModelIndex& index, const QVariant&, int role)
{
    VirtTreeItem* node = ItemFromIndex(index);
    if (!node || role != Qt::CheckStateRole)
        return false;

    // The new state is the opposite of the node's own, so with check boxes this always counts as a
    // change. Only without them is the result false, and the marks stay as they are.
    if (CheckSubItems(node, node->GetChecked() ? Qt::Unchecked : Qt::Checked)) {
        node->SetCheckAll(node->GetChecked());
        UpdateParentCheckbox(node->ParentItem());
    }
    Update();
    return true;
}

void TreeModel::Update()
{
    // No persistent index is remapped between the two signals, so this does not suit nodes that
    // have changed rows; sort() does that itself.
    Q_EMIT layoutAboutToBeChanged();
    Q_EMIT layoutChanged();
}

void TreeModel::clear()
{
    // The sort holds the nodes that it orders.
    if (m_sorting) {
        m_clearLater = true;
        return;
    }
    beginResetModel();
    // The scope may point to a node that is about to be deleted; null makes the next sort start at
    // the root.
    m_sortItem = nullptr;
    RemoveAllItem();
    endResetModel();
}

void TreeModel::SelectFirstItem()
{
    // Persistent, because a handler of the expansion may remove the node; the index then turns
    // invalid and is tested again below.
    const QPersistentModelIndex first = index(0, 0);
    if (!m_view || !first.isValid() || m_view->isExpanded(first))
        return;

    m_view->expand(first);
    if (first.isValid() && hasChildren(first))
        m_view->setCurrentIndex(index(0, 0, first));
}

bool TreeModel::CheckSubItems(VirtTreeItem* node, Qt::CheckState state)
{
    if (!m_checkBoxes)
        return false;

    const bool checked = state == Qt::Checked;
    // Checking a parent, and any state but the two, always count as a change.
    bool changed = node->GetChecked() != checked || (checked ? node->ChildCount() > 0 : state != Qt::Unchecked);
    // The operator |= does not short-circuit, so every child gets the state even after a change
    // was found.
    for (const auto& child : node->GetChildItems())
        changed |= CheckSubItems(child.get(), state);
    node->SetChecked(checked);
    return changed;
}

void TreeModel::UpdateParentCheckbox(VirtTreeItem* node)
{
    const auto isChecked = [](const auto& child) { return child->GetChecked(); };
    // With one of three children checked, the node becomes checked but not all-checked. The walk
    // ends above the root, whose marks are set too.
    for (; node; node = node->ParentItem()) {
        const VirtTreeItem::Children& children = node->GetChildItems();
        node->SetChecked(std::any_of(children.begin(), children.end(), isChecked));
        node->SetCheckAll(std::all_of(children.begin(), children.end(), isChecked));
    }
}

void TreeModel::checkTopLevel(Qt::CheckState state)
{
    if (!m_checkBoxes)
        return;
    for (const auto& node : m_root->GetChildItems()) {
        CheckSubItems(node.get(), state);
        node->SetCheckAll(state == Qt::Checked);
    }
    Update();
}

void TreeModel::setSortScope(VirtTreeItem* parent, bool recursive)
{
    m_sortItem = parent;
    m_sortRecursive = recursive;
}

void TreeModel::sort(int, Qt::SortOrder)
{
    // A sort that the sort function starts is refused.
    if (!m_sortFunction || m_sorting)
        return;

    // Once the model is destroyed, by the function or by a handler of the layout change, its nodes are gone and
    // their order does not matter.
    const QPointer<TreeModel> self = this;
    // Set before the sort function first runs, so that a clear() or sort() called from it finds
    // the flag.
    m_sorting = true;
    const std::optional<std::vector<Family>> families = findOrders(m_sortItem ? m_sortItem : Root(), m_sortRecursive);
    if (!self)
        return;
    if (families) {
        Q_EMIT layoutAboutToBeChanged();
        if (!self)
            return;
        for (const Family& family : *families)
            putInOrder(*family.parent, family.order);
        // The selection, the current node and the expanded ones follow their nodes to the new rows.
        const QModelIndexList before = persistentIndexList();
        // Read after layoutAboutToBeChanged, whose handlers may create persistent indexes, and
        // mapped after putInOrder(), because indexOf() relies on the new Row().
        QModelIndexList after;
        for (const QModelIndex& index : before)
            after << indexOf(ItemFromIndex(index));
        changePersistentIndexList(before, after);
        Q_EMIT layoutChanged();
        if (!self)
            return;
    }
    // Reset before clear(), which would otherwise only postpone itself again.
    m_sorting = false;
    if (std::exchange(m_clearLater, false))
        clear();
}

std::optional<std::vector<TreeModel::Family>> TreeModel::findOrders(VirtTreeItem* node, bool recursive)
{
    // A copy, because the function may set another in its place.
    const SortFunction isLess = m_sortFunction;
    const QPointer<TreeModel> self = this;
    std::vector<Family> families;
    std::vector<VirtTreeItem*> parents{node};
    // The nodes stay where they are meanwhile, so that the function may look around the tree.
    while (!parents.empty()) {
        VirtTreeItem* parent = parents.back();
        parents.pop_back();
        std::vector<VirtTreeItem*> children;
        for (const auto& child : parent->GetChildItems())
            children.push_back(child.get());
        // The order is a list of old places: 2, 0, 1 for children A, B, C gives C, A, B.
        const auto order = findOrder(
            static_cast<int>(children.size()),
            [&](int left, int right) { return isLess(children[left], children[right]); },
            [&] { return !self.isNull(); });
        if (!order)
            return std::nullopt;

        Family& family = families.emplace_back(Family{parent, {}});
        for (const int place : *order)
            family.order.push_back(children[static_cast<std::size_t>(place)]);
        // Pushed in reverse, so that the first child is taken from the back of the stack next.
        if (recursive)
            parents.insert(parents.end(), family.order.rbegin(), family.order.rend());
    }
    return families;
}

void TreeModel::putInOrder(VirtTreeItem& parent, const std::vector<VirtTreeItem*>& order)
{
    VirtTreeItem::Children& children = parent.GetChildItems();
    VirtTreeItem::Children sorted;
    sorted.reserve(children.size());
    // Row() still gives the old place here, as rows are renumbered only below. Each move leaves an
    // empty slot, so what remains filled was added meanwhile.
    for (VirtTreeItem* child : order)
        sorted.push_back(std::move(children[static_cast<std::size_t>(child->Row())]));
    // After those that the function has added.
    for (auto& added : children) {
        if (added)
            sorted.push_back(std::move(added));
    }
    for (std::size_t row = 0; row < sorted.size(); ++row)
        sorted[row]->SetRow(static_cast<int>(row));
    children = std::move(sorted);
}

} // namespace VUVUre
