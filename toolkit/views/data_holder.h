#pragma once

#include "toolkit/views/any.h"

#include <Qt>

#include <map>
#include <unordered_map>

namespace VUVUre {

/// The values that callers attach to the items of one list, tree or combo box. The Qt item carries only the key.
///
/// Keys count from 1 and are never used twice, so an item without a key, which reads as 0, finds nothing.
class DataHolder
{
public:
    /// Where a Qt item keeps its key.
    static constexpr int kKeyRole = Qt::UserRole;
    /// The key of an item whose data was removed.
    static constexpr int kRemovedKey = -1;

    /// Files the value, even an empty one, under a new key and gives that key.
    int AddData(any value, int column);

    /// A copy of the value; empty when there is none.
    any GetData(int key, int column) const;

    /// Gives the key under which the value is filed: a new one, to be written into the item, when `key` is unknown.
    int SetData(int key, int column, any value);

    /// Erases all columns of the key. False when it is unknown.
    bool RemoveData(int key);

    void RemoveAllData();

private:
    unsigned int m_nextKey = 1;
    std::map<int, std::unordered_map<int, any>> m_entries;
};

} // namespace VUVUre
