#pragma once

#include "toolkit/views/item_data.h"
#include "toolkit/views/tree/tree_view.h"

#include <QStandardItem>

#include <memory>
#include <unordered_map>

namespace VUVUre {

/// Where an item keeps the text that it had before its latest change.
inline constexpr int PreviousTextRole = Qt::UserRole + 1;

/// What a tree shares with its items, which live as long as the widget and so may outlive the control.
struct ItemContext {
    static constexpr int kDataColumn = 0;

    any dataOf(const QStandardItem& item) const { return store.GetData(dataKeyOf(item), kDataColumn); }

    DataHolder store;
    TreeView::SortFunction sortFunction;
    /// Whose children are sorted; null or TreeItemRoot for the top level. It is only ever compared.
    QStandardItem* sortScope = nullptr;
    bool sortRecursive = false;
    /// While a sort runs: items must then neither come nor go.
    bool sorting = false;
    /// While Qt sorts: the place of each item in the scope among its siblings, as the sort function ordered them.
    const std::unordered_map<const QStandardItem*, int>* sortRanks = nullptr;
};

/// Whether the item's siblings are put in order by the sort scope of the context.
bool takesPartInSort(const QStandardItem& item, const ItemContext& context);

/// An item of a TreeView. It compares by the rank that the tree's sort function has given it, and as equal to all
/// others outside the sort scope; so a sort that the tree has not prepared, such as QStandardItem::sortChildren(),
/// moves nothing.
class CustStandardItem : public QStandardItem
{
public:
    CustStandardItem(const QString& text, std::shared_ptr<const ItemContext> context);

    bool operator<(const QStandardItem& other) const override;

private:
    std::shared_ptr<const ItemContext> m_context;
};

inline bool isChecked(const QStandardItem& item)
{
    return item.checkState() != Qt::Unchecked;
}

inline void setChecked(QStandardItem& item, bool checked)
{
    item.setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

inline bool hasOwnFont(const QStandardItem& item)
{
    return item.data(Qt::FontRole).isValid();
}

} // namespace VUVUre
