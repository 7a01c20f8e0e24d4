#pragma once

/// \file
/// From a list's cell or a tree's item to the caller's value in a DataHolder, and sorting by that value.

#include "toolkit/core/strings.h"
#include "toolkit/views/data_holder.h"

namespace VUVUre {

template<typename Item>
int dataKeyOf(const Item& item)
{
    return item.data(DataHolder::kKeyRole).toInt();
}

/// Asks a caller's sort function. One that throws answers false.
template<typename Function, typename... Args>
bool callerSortsBefore(const Function& isLess, const Args&... args) noexcept
{
    try {
        return isLess(args...);
    } catch (...) {
        // Qt's sort cannot be abandoned half way, and a click on the header runs it from the event loop.
        return false;
    }
}

/// Asks a caller's sort function, giving it the text and the value of each item. One that throws answers false.
template<typename Item, typename Function>
bool sortsBefore(const Function& isLess, const Item& left, const Item& right, const DataHolder& store, int column)
{
    return callerSortsBefore([&] {
        return isLess(toWString(left.text()), store.GetData(dataKeyOf(left), column), toWString(right.text()),
                      store.GetData(dataKeyOf(right), column));
    });
}

} // namespace VUVUre
