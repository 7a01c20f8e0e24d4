#pragma once

/// \file
/// From a list's cell or a tree's item to the caller's value in a DataHolder.

#include "toolkit/views/data_holder.h"

namespace VUVUre {

template<typename Item>
int dataKeyOf(const Item& item)
{
    return item.data(DataHolder::kKeyRole).toInt();
}

} // namespace VUVUre
