#pragma once

/// \file
/// Ways through the items of a one-column QStandardItemModel. Every item must be in a model.

#include <QStandardItemModel>

namespace VUVUre {

/// The item that lists this one among its children: for a top-level item, the model's invisible root.
inline QStandardItem& holderOf(const QStandardItem& item)
{
    return item.parent() ? *item.parent() : *item.model()->invisibleRootItem();
}

/// The next or the previous sibling; null at the end.
inline QStandardItem* siblingOf(const QStandardItem& item, bool next)
{
    return holderOf(item).child(item.row() + (next ? 1 : -1));
}

/// Visits parents before their children.
template<typename Visit>
void forEachDescendant(const QStandardItem& item, const Visit& visit)
{
    for (int row = 0; row < item.rowCount(); ++row) {
        if (QStandardItem* child = item.child(row)) {
            visit(*child);
            forEachDescendant(*child, visit);
        }
    }
}

template<typename Visit>
void forEachInSubtree(QStandardItem& item, const Visit& visit)
{
    visit(item);
    forEachDescendant(item, visit);
}

/// Whether `item`, which may be null, or one of its ancestors matches.
template<typename Predicate>
bool anyUpwardsFrom(QStandardItem* item, const Predicate& matches)
{
    while (item && !matches(item))
        item = item->parent();
    return item != nullptr;
}

} // namespace VUVUre
