#pragma once

/// \file
/// Values that stand for a place in a TreeView where an item is expected. They must never be dereferenced.

#include <cstdint>

class QStandardItem;

namespace VUVUre {

inline QStandardItem* const TreeItemRoot = reinterpret_cast<QStandardItem*>(std::intptr_t{-0x10000});
inline QStandardItem* const TreeItemFirst = reinterpret_cast<QStandardItem*>(std::intptr_t{-0xFFFF});
inline QStandardItem* const TreeItemLast = reinterpret_cast<QStandardItem*>(std::intptr_t{-0xFFFE});

/// Null, for the operations that are overloaded on the kind of item.
inline constexpr QStandardItem* kNoTreeItem = nullptr;

inline bool isPositionMarker(const QStandardItem* item)
{
    return item == TreeItemRoot || item == TreeItemFirst || item == TreeItemLast;
}

inline bool isRealItem(const QStandardItem* item)
{
    return item && !isPositionMarker(item);
}

/// Whether, as a parent, it stands for the top level.
inline bool isTopLevelParent(const QStandardItem* parent)
{
    return !parent || parent == TreeItemRoot;
}

} // namespace VUVUre
