/// \file
/// The operations on the nodes of the virtual mode. Their pictures are in pictures.cpp.

#include "toolkit/views/tree/tree_impl.h"

#include <algorithm>
#include <utility>

namespace VUVUre {

VirtTreeItem* TreeView::AddVirtualTreeItem(const std::wstring& text, VirtTreeItem* parent, any data)
{
    const TreeModel* nodes = d->nodes();
    if (!nodes || text.empty())
        return nullptr;

    if (!parent)
        parent = nodes->Root();
    auto node = std::make_unique<VirtTreeItem>(parent);
    node->SetText(text);
    node->SetData(std::move(data));
    return parent->AppendChild(std::move(node));
}

void TreeView::RemoveAllVirtualItems()
{
    if (TreeModel* nodes = d->nodes()) {
        d->currentVirtualItem = nullptr;
        d->lastToolTipItem = nullptr;
        nodes->clear();
    }
}

void TreeView::UpdateVirtualView()
{
    if (TreeModel* nodes = d->nodes())
        nodes->Update();
}

std::wstring TreeView::GetItemText(VirtTreeItem* node) const
{
    return d->modelOf(node) ? node->GetText() : std::wstring();
}

bool TreeView::SetItemText(VirtTreeItem* node, const std::wstring& text)
{
    if (!d->modelOf(node))
        return false;
    node->SetText(text);
    return true;
}

void TreeView::SetBoldTextPosition(VirtTreeItem* node, int start, int end)
{
    if (d->modelOf(node))
        node->SetBoldTextPosition(start, end);
}

bool TreeView::SetItemTooltip(VirtTreeItem* node, const std::wstring& text)
{
    if (!d->modelOf(node))
        return false;
    node->SetTooltip(text);
    return true;
}

any TreeView::GetItemData(VirtTreeItem* node) const
{
    return d->modelOf(node) ? node->GetData() : any();
}

bool TreeView::SetItemData(VirtTreeItem* node, any data)
{
    if (!d->modelOf(node) || data.empty())
        return false;
    node->SetData(std::move(data));
    return true;
}

VirtTreeItem* TreeView::RootItem() const
{
    const TreeModel* nodes = d->nodes();
    return nodes ? nodes->Root() : nullptr;
}

VirtTreeItem* TreeView::GetParentItem(VirtTreeItem* node) const
{
    return d->modelOf(node) ? node->ParentItem() : nullptr;
}

VirtTreeItem* TreeView::GetChildItem(VirtTreeItem* node, int row) const
{
    return d->modelOf(node) ? node->Child(row) : nullptr;
}

int TreeView::ChildCount(VirtTreeItem* node) const
{
    return d->modelOf(node) ? node->ChildCount() : 0;
}

int TreeView::GetLevel(VirtTreeItem* node) const
{
    return d->modelOf(node) ? node->Level() : -1;
}

void TreeView::SetExpanded(VirtTreeItem* node, bool expanded)
{
    if (const TreeModel* nodes = d->modelOf(node))
        d->widget()->expandOrCollapse(nodes->indexOf(node), expanded);
}

bool TreeView::IsExpanded(VirtTreeItem* node) const
{
    const TreeModel* nodes = d->modelOf(node);
    return nodes && d->widget()->isExpanded(nodes->indexOf(node));
}

void TreeView::SetCurrentVirtualItem(VirtTreeItem* node)
{
    const auto tree = d.shared();
    if (!tree->nodes())
        return;

    if (!node) {
        tree->widget()->clearSelection();
        tree->currentVirtualItem = nullptr;
    } else if (const QModelIndex index = tree->nodes()->indexOf(node); index.isValid()) {
        tree->widget()->setCurrentIndex(index);
    }
    if (TreeModel* nodes = tree->nodes())
        nodes->Update();
}

VirtTreeItem* TreeView::CurrentVirtualItem() const
{
    return d->nodes() ? d->currentVirtualItem : nullptr;
}

void TreeView::EnableVirtualItemCheckboxes(bool enable)
{
    if (TreeModel* nodes = d->nodes()) {
        nodes->setCheckBoxes(enable);
        nodes->Update();
    }
}

void TreeView::SetCheck(VirtTreeItem* node, bool checked, bool withChildren)
{
    TreeModel* nodes = d->modelOf(node);
    if (!nodes || !nodes->hasCheckBoxes())
        return;

    if (withChildren)
        nodes->CheckSubItems(node, checked ? Qt::Checked : Qt::Unchecked);
    else
        node->SetChecked(checked);
    nodes->Update();
}

bool TreeView::GetCheck(VirtTreeItem* node) const
{
    const TreeModel* nodes = d->modelOf(node);
    return nodes && nodes->hasCheckBoxes() && node->GetChecked();
}

void TreeView::SetCheckAllVirtualItems(bool checked)
{
    TreeModel* nodes = d->nodes();
    if (nodes && checked)
        nodes->CheckAllItem();
    else if (nodes)
        nodes->UnCheckAllItem();
}

bool TreeView::IsCheckedAllVirtualItems() const
{
    VirtTreeItem* root = RootItem();
    if (!root)
        return false;
    const VirtTreeItem::Children& topLevel = root->GetChildItems();
    return std::all_of(topLevel.begin(), topLevel.end(), [](const auto& node) { return node->IsCheckAll(); });
}

bool TreeView::SetSortFunc(const VirtualSortFunction& isLess)
{
    TreeModel* nodes = d->nodes();
    if (nodes)
        nodes->setSortFunction(isLess);
    return nodes != nullptr;
}

void TreeView::SortVirtChildren(VirtTreeItem* parent, bool recursive)
{
    TreeModel* nodes = d->nodes();
    if (nodes && !nodes->isSorting()) {
        nodes->setSortScope(parent, recursive);
        nodes->sort(0, Qt::AscendingOrder);
    }
}

} // namespace VUVUre
