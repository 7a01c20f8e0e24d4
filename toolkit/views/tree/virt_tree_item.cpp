#include "toolkit/views/tree/virt_tree_item.h"

#include "toolkit/core/strings.h"

namespace VUVUre {

VirtTreeItem* VirtTreeItem::AppendChild(std::unique_ptr<VirtTreeItem> child)
{
    child->m_level = m_parent ? m_level + 1 : 0;
    child->m_row = ChildCount();
    return m_children.emplace_back(std::move(child)).get();
}

VirtTreeItem* VirtTreeItem::Child(int row) const
{
    return row >= 0 && row < ChildCount() ? m_children[static_cast<std::size_t>(row)].get() : nullptr;
}

void VirtTreeItem::SetIcon(int index)
{
    if (index >= 0)
        m_icon = index;
}

void VirtTreeItem::SetBoldTextPosition(int start, int end)
{
    if (start >= 0)
        m_bold.first = start;
    if (end >= 0)
        m_bold.second = end;
}

QVariant VirtTreeItem::Data(int role, int column) const
{
    if (column == 0 && role == Qt::DisplayRole)
        return toQString(m_text);
    if (column == 0 && role == Qt::CheckStateRole)
        return static_cast<int>(m_checked ? Qt::Checked : Qt::Unchecked);
    return {};
}

} // namespace VUVUre
