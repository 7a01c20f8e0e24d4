/// \file
/// Counting the items of the standard mode, moving between them, and expanding them.

#include "toolkit/views/tree/item_walks.h"
#include "toolkit/views/tree/tree_impl.h"

namespace VUVUre {

int TreeView::Count() const
{
    return ChildCount(nullptr, true);
}

int TreeView::ChildCount(QStandardItem* parent, bool recursive) const
{
    if (parent ? !d->holds(parent) : !d->standardView())
        return 0;

    const QStandardItem& holder = parent ? *parent : *d->model->invisibleRootItem();
    int count = holder.rowCount();
    if (recursive)
        forEachDescendant(holder, [&count](const QStandardItem& item) { count += item.rowCount(); });
    return count;
}

bool TreeView::ItemHasChildren(QStandardItem* item) const
{
    return GetFirstChild(item) != nullptr;
}

QStandardItem* TreeView::GetRootItem() const
{
    return d->standardView() ? d->model->item(0) : nullptr;
}

QStandardItem* TreeView::GetTopLevelItem(QStandardItem* item) const
{
    if (!d->holds(item))
        return nullptr;
    while (item->parent())
        item = item->parent();
    return item;
}

QStandardItem* TreeView::VisibleTopLevelItem(QStandardItem* item) const
{
    QStandardItem* top = GetTopLevelItem(item);
    const QRect rect = d->itemRect(top, false);
    return rect.isValid() && rect.top() >= 0 ? top : nullptr;
}

QStandardItem* TreeView::GetParentItem(QStandardItem* item) const
{
    return d->holds(item) ? item->parent() : nullptr;
}

QStandardItem* TreeView::GetFirstChild(QStandardItem* item) const
{
    return d->holds(item) ? item->child(0) : nullptr;
}

QStandardItem* TreeView::NextSibling(QStandardItem* item) const
{
    return d->holds(item) ? siblingOf(*item, true) : nullptr;
}

QStandardItem* TreeView::PrevSibling(QStandardItem* item) const
{
    return d->holds(item) ? siblingOf(*item, false) : nullptr;
}

void TreeView::SetExpanded(QStandardItem* item, bool expanded)
{
    if (TreeViewQt* view = d->viewOf(item))
        view->expandOrCollapse(item->index(), expanded);
}

bool TreeView::IsExpanded(QStandardItem* item) const
{
    const TreeViewQt* view = d->viewOf(item);
    return view && view->isExpanded(item->index());
}

} // namespace VUVUre
