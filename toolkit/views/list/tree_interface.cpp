/// \file
/// The list's interface for showing a tree, which the Qt back end does not support. TreeView does that.

#include "toolkit/views/list/list_box.h"

namespace VUVUre {

// The arguments go unread and null comes back for valid input too, so a caller has no item to hand
// on to AddSubitem().
ListBoxTreeItem* ListBox::AddRootItem(const Texts&, const Datas&)
{
    return nullptr;
}

ListBoxTreeItem* ListBox::InsertRootItem(int, const Texts&, const Datas&)
{
    return nullptr;
}

ListBoxTreeItem* ListBox::AddSubitem(ListBoxTreeItem*, const Texts&, const Datas&)
{
    return nullptr;
}

ListBoxTreeItem* ListBox::InsertSubitem(ListBoxTreeItem*, int, const Texts&, const Datas&)
{
    return nullptr;
}

ListBoxTreeItem* ListBox::GetTreeItem(int) const
{
    return nullptr;
}

ListBoxTreeItem* ListBox::GetParentItem(ListBoxTreeItem*) const
{
    return nullptr;
}

// An empty list rather than an error: a loop over the roots, and over GetChildItems() below them,
// simply runs zero times.
std::list<ListBoxTreeItem*> ListBox::GetRootItems() const
{
    return {};
}

std::list<ListBoxTreeItem*> ListBox::GetChildItems(ListBoxTreeItem*) const
{
    return {};
}

ListBox::Texts ListBox::GetItemTexts(ListBoxTreeItem*) const
{
    return {};
}

ListBox::Datas ListBox::GetItemDatas(ListBoxTreeItem*) const
{
    return {};
}

std::list<int> ListBox::GetItemImageIndexes(ListBoxTreeItem*) const
{
    return {};
}

int ListBox::SetExpanded(ListBoxTreeItem*, bool)
{
    return -1;
}

// -1 can't be mistaken for a row, as 0 could for the first one.
int ListBox::GetTreeItemIndex(ListBoxTreeItem*) const
{
    return -1;
}

// False tells the caller that nothing was removed or freed, whatever pointer it passed.
bool ListBox::DeleteItem(ListBoxTreeItem*)
{
    return false;
}

} // namespace VUVUre
