/// \file
/// Moving items by dragging. Qt supplies the drag and its indicator; the tree moves the items itself.

#include "toolkit/core/handlers.h"
#include "toolkit/views/deletion_hold.h"
#include "toolkit/views/tree/item_walks.h"
#include "toolkit/views/tree/position_markers.h"
#include "toolkit/views/tree/tree_impl.h"

#include <QDragMoveEvent>
#include <QScopedValueRollback>

#include <algorithm>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace VUVUre {
namespace {

using Items = std::vector<QStandardItem*>;
using ItemSet = std::unordered_set<QStandardItem*>;

/// Behind the target (null: at the very top), or inside it as its first children.
struct Destination {
    QStandardItem* parent() const { return asChild || !target ? target : target->parent(); }

    QStandardItem* target;
    bool asChild;
};

Destination destinationAt(QStandardItem& item, TreeViewQt::DropIndicatorPosition position)
{
    if (position != TreeViewQt::AboveItem)
        return {&item, position != TreeViewQt::BelowItem};
    if (QStandardItem* previous = siblingOf(item, false))
        return {previous, false};
    return {item.parent(), item.parent() != nullptr};
}

Items draggedItems(const TreeView::impl& tree)
{
    const auto selected = tree.SelectedItems();
    return {selected.begin(), selected.end()};
}

/// Whether the veto, which may be empty, lets the items go there. One that throws refuses.
bool allows(const TreeView::DropVeto& canMove, QStandardItem* target, Items& items, bool after)
{
    bool allowed = !canMove;
    if (canMove)
        runHandler([&] { allowed = canMove(target, items, after); });
    return allowed;
}

/// Whether the item, which may be null, is one of `roots` or lies below one.
bool isWithin(QStandardItem* item, const ItemSet& roots)
{
    return anyUpwardsFrom(item, [&roots](QStandardItem* candidate) { return roots.count(candidate) != 0; });
}

/// Guards for the items of a list that the veto and the handlers may change, and whose items they may remove.
class GuardedItems
{
public:
    /// Guards those of the items that are in a model.
    explicit GuardedItems(const Items& items)
    {
        for (QStandardItem* item : items) {
            if (isRealItem(item) && item->model())
                m_guards.emplace(item, item);
        }
    }

    /// Guards those of the items that have no guard yet and are the tree's. They are only compared with the tree's
    /// items, so that one of another tree, or one that has been freed, is never read. Only such an item makes this
    /// walk the tree.
    void guardAdded(const TreeView::impl& tree, const Items& items)
    {
        std::optional<ItemSet> present;
        for (QStandardItem* item : items) {
            if (!isRealItem(item) || isGuarded(item))
                continue;
            if (!present)
                present = itemsOf(tree);
            if (present->count(item) != 0)
                m_guards.emplace(item, item);
        }
    }

    /// Takes the items out of the list that have no guard, or are gone.
    void keepHeld(Items& items) const
    {
        items.erase(std::remove_if(items.begin(), items.end(), [this](QStandardItem* item) { return !isHeld(item); }),
                    items.end());
    }

    /// Whether it has a guard and is still in its model.
    bool isHeld(QStandardItem* item) const
    {
        const auto found = m_guards.find(item);
        return found != m_guards.end() && found->second;
    }

private:
    bool isGuarded(QStandardItem* item) const { return m_guards.count(item) != 0; }

    static ItemSet itemsOf(const TreeView::impl& tree)
    {
        ItemSet items;
        if (tree.model)
            forEachDescendant(*tree.model->invisibleRootItem(), [&items](QStandardItem& each) { items.insert(&each); });
        return items;
    }

    std::unordered_map<QStandardItem*, ItemRef> m_guards;
};

/// The held items of the tree without those that travel with an ancestor.
std::vector<ItemRef> outermostOf(const TreeView::impl& tree, const Items& items, const GuardedItems& guards)
{
    ItemSet own;
    std::copy_if(items.begin(), items.end(), std::inserter(own, own.end()),
                 [&](QStandardItem* item) { return guards.isHeld(item) && tree.holds(item); });
    std::vector<ItemRef> outermost;
    for (QStandardItem* item : items) {
        if (own.count(item) != 0 && !isWithin(item->parent(), own))
            outermost.emplace_back(item);
    }
    return outermost;
}

} // namespace

void TreeViewQt::startDrag(Qt::DropActions supportedActions)
{
    // Qt's drag runs an event loop of its own, which would carry out the deletion at once and then use the widget.
    const DeletionHold hold(*this);
    QTreeView::startDrag(supportedActions);
}

void TreeViewQt::dragMoveEvent(QDragMoveEvent* event)
{
    const auto tree = ownerImpl();
    if (!tree) {
        QTreeView::dragMoveEvent(event);
        return;
    }
    QStandardItem* item = tree->hitAt(event->pos()).item;
    if (!item)
        return;

    m_dragOver = true;
    // Qt tells a place between two items from one on an item only while it shows the indicator.
    setDropIndicatorShown(true);
    QTreeView::dragMoveEvent(event);

    const Destination destination = destinationAt(*item, dropIndicatorPosition());
    if (tree->singleRoot && !destination.parent()) {
        event->setDropAction(Qt::IgnoreAction);
        setDropIndicatorShown(false);
    } else if (const TreeView::DropVeto canMove = m_canMove) {
        Items items = draggedItems(*tree);
        const bool after = !destination.asChild || dropIndicatorPosition() == OnViewport;
        const bool allowed = allows(canMove, destination.target, items, after);
        tree->withWidget(&QTreeView::setDropIndicatorShown, allowed);
    }
}

void TreeViewQt::dropEvent(QDropEvent* event)
{
    const bool isMove = event->dropAction() == Qt::MoveAction || dragDropMode() == InternalMove;
    if (!owner() || event->source() != this || !isMove) {
        m_dragOver = false;
        QTreeView::dropEvent(event);
        return;
    }

    // After a move, Qt would remove the selected items: the copies.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
    dropSelection(event->pos(), dropIndicatorPosition());
}

void TreeViewQt::dropSelection(const QPoint& point, DropIndicatorPosition position)
{
    m_dragOver = false;
    const auto tree = ownerImpl();
    QStandardItem* item = tree ? tree->hitAt(point).item : nullptr;
    if (!item)
        return;

    const Destination destination = destinationAt(*item, position);
    Items items = draggedItems(*tree);
    if (!tree->singleRoot || destination.parent())
        MoveTreeItems(items, destination.target, destination.asChild);
    tree->rangeList.clear();
}

void TreeViewQt::MoveTreeItems(Items& items, QStandardItem* target, bool asChild)
{
    const auto tree = ownerImpl();
    // A drop from a handler that runs while the items are on their way would move some of them twice.
    if (!tree || tree->movingItems
        || isWithin(Destination{target, asChild}.parent(), ItemSet(items.begin(), items.end())))
        return;

    // The veto and the handlers may change the list, and even remove or free items, also those that they added.
    GuardedItems guards(items);
    ItemRef reported = target;
    const auto isViewGone = [&tree] { return !tree->standardView(); };
    const auto isCalledOff = [&] { return isViewGone() || reported != target; };

    // A copy, as the veto may replace itself.
    if (!allows(TreeView::DropVeto(m_canMove), target, items, !asChild) || isCalledOff())
        return;
    guards.guardAdded(*tree, items);
    guards.keepHeld(items);
    fire(&TreeView::ItemsAboutToMove, target, items, !asChild);
    if (isCalledOff())
        return;
    guards.guardAdded(*tree, items);

    QStandardItem* const newParent = Destination{target, asChild}.parent();
    const ItemRef parent = newParent;
    std::vector<ItemRef> copies;
    {
        const QScopedValueRollback moving(tree->movingItems, true);
        for (const ItemRef& source : outermostOf(*tree, items, guards)) {
            if (!source || parent != newParent || isWithin(newParent, {source}))
                continue;

            const ItemRef copy = MoveItem(*tree, *source, newParent, copies.empty() ? reported : copies.back());
            copies.push_back(copy);
            if (reported == source)
                reported = copy;
            // Each step runs handlers, which may delete this view: of the expansion, of the copy that joins the
            // selection and of the source's subtree that leaves it.
            if (copies.size() == 1 && parent)
                expand(parent->index());
            if (copy && !isViewGone())
                SelectItem(copy, true);
            if (!isViewGone())
                removeItemRow(source);
            if (isViewGone())
                return;
        }
    }

    Items moved;
    std::copy_if(copies.begin(), copies.end(), std::back_inserter(moved), [](QStandardItem* copy) { return copy; });
    tree->fire(&TreeView::ItemsMoved, reported.get(), moved, !asChild);
}

QStandardItem* TreeViewQt::MoveItem(TreeView::impl& tree, const QStandardItem& source, QStandardItem* newParent,
                                    QStandardItem* after)
{
    QStandardItem* copy = tree.makeItem(source.text(), tree.context->dataOf(source)).release();
    copy->setCheckable(source.isCheckable());
    copy->setData(source.data(Qt::DecorationRole), Qt::DecorationRole);

    QStandardItem& holder = newParent ? *newParent : *tree.model->invisibleRootItem();
    holder.insertRow(after && after != newParent ? after->row() + 1 : 0, copy);
    tree.SetWrappedTextSizeHint(copy, false);

    QStandardItem* previous = nullptr;
    for (int row = 0; row < source.rowCount(); ++row) {
        if (const QStandardItem* child = source.child(row))
            previous = MoveItem(tree, *child, copy, previous);
    }
    return copy;
}

void TreeView::impl::SetAcceptDrop(bool accept)
{
    if (TreeViewQt* view = standardView()) {
        BaseImplQt::SetAcceptDrop(accept);
        view->setAcceptDrops(rowsDragAndDrop || accept);
    }
}

bool TreeView::EnableRowsDragAndDrop(bool enable)
{
    TreeViewQt* view = d->standardView();
    if (!view)
        return false;
    if (d->checkMode != CheckModeNone) {
        d->rowsDragAndDrop = false;
        return false;
    }

    if (enable) {
        view->setDragDropMode(QAbstractItemView::InternalMove);
        view->setDragDropOverwriteMode(false);
        view->setDefaultDropAction(Qt::MoveAction);
    }
    view->setDragEnabled(enable);
    view->setDropIndicatorShown(enable);
    view->setAcceptDrops(enable || IsAcceptDrops());
    d->rowsDragAndDrop = enable;
    return true;
}

bool TreeView::IsEnableRowsDragAndDrop() const
{
    return d->rowsDragAndDrop;
}

void TreeView::SetDragAndDropCanMove(const DropVeto& canMove)
{
    if (TreeViewQt* view = d->standardView())
        view->SetDragAndDropCanMove(canMove);
}

} // namespace VUVUre
