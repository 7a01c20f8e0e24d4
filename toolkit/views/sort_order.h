#pragma once

/// \file
/// The order in which a caller's sort function puts some items, found so that nothing the function does can harm us.
///
/// A sort function may throw, answer inconsistently, start another sort, change the items or destroy their view.
/// Qt's sorts and std::sort rely on a consistent order, and walk off their arrays without one; so they never call it.
/// The views ask it here instead, outside all of Qt's code, and then hand Qt the finished order as ranks, which Qt
/// compares as integers:
///
///     const auto isLessAt = [&](int a, int b) { return isLess(keys[a], keys[b]); };
///     const auto order = findOrder(static_cast<int>(keys.size()), isLessAt, [&] { return !view.isNull(); });
///     if (!order)
///         return; // The items stay as they are.
///     std::vector<const Item*> ordered;
///     for (const int index : *order)
///         ordered.push_back(items[index]);
///     rankInOrder(ordered, Qt::AscendingOrder, ranks);

#include <Qt>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <optional>
#include <vector>

namespace VUVUre {

/// The positions 0 to count - 1 in the order that `isLess(a, b)` gives them, equal ones in their own order.
///
/// A merge sort over the positions: it asks `isLess` O(count log count) times and stays within its arrays whatever the
/// answers are. `goesOn()` is asked after each answer. Empty when `isLess` threw, or when `goesOn()` answered false:
/// the items are then to be left as they were.
template<typename IsLess, typename GoesOn>
std::optional<std::vector<int>> findOrder(int count, const IsLess& isLess, const GoesOn& goesOn)
{
    const std::size_t size = count > 0 ? static_cast<std::size_t>(count) : 0;
    try {
        std::vector<int> order(size);
        std::iota(order.begin(), order.end(), 0);
        std::vector<int> merged(size);
        for (std::size_t width = 1; width < size; width *= 2) {
            for (std::size_t begin = 0; begin < size; begin += 2 * width) {
                const std::size_t middle = std::min(begin + width, size);
                const std::size_t end = std::min(begin + 2 * width, size);
                std::size_t left = begin;
                std::size_t right = middle;
                std::size_t out = begin;
                while (left < middle && right < end) {
                    // The right one goes first only when it is less, so that equal ones keep their order.
                    const bool rightFirst = isLess(order[right], order[left]);
                    if (!goesOn())
                        return std::nullopt;
                    merged[out++] = rightFirst ? order[right++] : order[left++];
                }
                std::copy(order.begin() + static_cast<std::ptrdiff_t>(left),
                          order.begin() + static_cast<std::ptrdiff_t>(middle),
                          merged.begin() + static_cast<std::ptrdiff_t>(out));
                out += middle - left;
                std::copy(order.begin() + static_cast<std::ptrdiff_t>(right),
                          order.begin() + static_cast<std::ptrdiff_t>(end),
                          merged.begin() + static_cast<std::ptrdiff_t>(out));
            }
            order.swap(merged);
        }
        return order;
    } catch (...) {
        // A throw ends the sort; it is not to reach Qt's event loop, from which a click on a header sorts.
        return std::nullopt;
    }
}

/// One answer of `isLess()`, asked as findOrder() asks: empty when it threw, or when `goesOn()` then answered false.
template<typename IsLess, typename GoesOn>
std::optional<bool> askOnce(const IsLess& isLess, const GoesOn& goesOn)
{
    try {
        const bool answer = isLess();
        return goesOn() ? std::optional<bool>(answer) : std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

/// Gives each of `ordered`, items in the order found, the rank in `ranks` by which Qt's sort in `order` puts it in its
/// place: in descending order Qt puts the higher ranks first.
template<typename Item, typename Ranks>
void rankInOrder(const std::vector<Item>& ordered, Qt::SortOrder order, Ranks& ranks)
{
    ranks.reserve(ranks.size() + ordered.size());
    const int last = static_cast<int>(ordered.size()) - 1;
    for (int place = 0; place <= last; ++place)
        ranks[ordered[static_cast<std::size_t>(place)]] = order == Qt::AscendingOrder ? place : last - place;
}

} // namespace VUVUre
