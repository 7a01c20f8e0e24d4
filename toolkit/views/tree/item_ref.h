#pragma once

#include <QPersistentModelIndex>
#include <QStandardItemModel>

namespace VUVUre {

/// A pointer to an item of a model, which turns null when the item is removed. Any Signal's handler may remove items.
class ItemRef
{
public:
    ItemRef(QStandardItem* item = nullptr)
        : m_item(item)
        , m_index(item ? item->index() : QModelIndex())
    {}

    QStandardItem* get() const { return m_index.isValid() ? m_item : nullptr; }
    operator QStandardItem*() const { return get(); }
    QStandardItem* operator->() const { return get(); }

private:
    QStandardItem* m_item;
    QPersistentModelIndex m_index;
};

} // namespace VUVUre
