#pragma once

#include "toolkit/views/any.h"

#include <QVariant>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace VUVUre {

/// A node of a TreeView in virtual mode. It owns its children, and tells nobody of its changes.
class VirtTreeItem
{
public:
    using Children = std::vector<std::unique_ptr<VirtTreeItem>>;

    /// `parent` is the node that this one will be appended to; null for the root.
    explicit VirtTreeItem(VirtTreeItem* parent)
        : m_parent(parent)
    {}

    VirtTreeItem* AppendChild(std::unique_ptr<VirtTreeItem> child);
    void RemoveChilds() { m_children.clear(); }
    /// Null when there is no such row.
    VirtTreeItem* Child(int row) const;
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// Whoever reorders them gives each its new row.
    Children& GetChildItems() { return m_children; }

    VirtTreeItem* ParentItem() const { return m_parent; }
    /// 0 for the children of the root.
    int Level() const { return m_level; }
    int Row() const { return m_row; }
    void SetRow(int row) { m_row = row; }

    const std::wstring& GetText() const { return m_text; }
    void SetText(std::wstring text) { m_text = std::move(text); }
    const std::wstring& GetTooltip() const { return m_toolTip; }
    void SetTooltip(std::wstring text) { m_toolTip = std::move(text); }
    any GetData() const { return m_data; }
    void SetData(any data) { m_data = std::move(data); }

    bool GetChecked() const { return m_checked; }
    void SetChecked(bool checked) { m_checked = checked; }
    /// Whether every child is checked, as far as the model has kept track.
    bool IsCheckAll() const { return m_allChecked; }
    void SetCheckAll(bool allChecked) { m_allChecked = allChecked; }

    /// An index into the tree's pictures; -1 for none.
    int GetIcon() const { return m_icon; }
    /// A negative index is ignored.
    void SetIcon(int index);

    /// The first and the last bold character. Nothing is bold while either is negative.
    std::pair<int, int> GetBoldTextPosition() const { return m_bold; }
    /// A negative bound stays as it is.
    void SetBoldTextPosition(int start, int end);

    /// The text or the check state, in column 0.
    QVariant Data(int role, int column) const;

private:
    Children m_children;
    VirtTreeItem* m_parent;
    std::wstring m_text;
    std::wstring m_toolTip;
    any m_data;
    int m_level = 0;
    int m_row = 0;
    int m_icon = -1;
    std::pair<int, int> m_bold{-1, -1};
    bool m_checked = false;
    bool m_allChecked = false;
};

} // namespace VUVUre
