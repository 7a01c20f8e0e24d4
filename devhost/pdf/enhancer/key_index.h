#pragma once

#include <mupdf/fitz.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

namespace devhost::pdf {

/// Finds the items whose key lies in a range without a look at the others, so that a page's lines can each look
/// around themselves at little cost.
class KeyIndex
{
public:
    /// Indexes \p items by what \p key answers for each. Keys that are not numbers count as infinite.
    template<typename Items, typename Key>
    KeyIndex(const Items& items, Key&& key)
    {
        m_keys.reserve(items.size());
        for (const auto& item : items) {
            const float value = key(item);
            m_keys.push_back(std::isnan(value) ? std::numeric_limits<float>::infinity() : value);
        }
        m_order.resize(m_keys.size());
        std::iota(m_order.begin(), m_order.end(), std::size_t{0});
        std::sort(m_order.begin(), m_order.end(),
                  [this](std::size_t a, std::size_t b) { return m_keys[a] < m_keys[b]; });
    }

    /// Calls \p visit with the index of each item whose key lies from \p low to \p high, in the keys' order, until it
    /// answers true. Answers whether it did.
    template<typename Visit>
    bool findIn(float low, float high, Visit&& visit) const
    {
        auto item = std::lower_bound(m_order.begin(), m_order.end(), low,
                                     [this](std::size_t index, float key) { return m_keys[index] < key; });
        for (; item != m_order.end() && m_keys[*item] <= high; ++item) {
            if (visit(*item))
                return true;
        }
        return false;
    }

private:
    std::vector<float> m_keys;
    std::vector<std::size_t> m_order;
};

/// Rectangles on a page, with a way to find those that reach into a band across it without a look at the others. A
/// search costs in proportion to what it finds, however tall some of the rectangles are.
class RectIndex
{
public:
    explicit RectIndex(std::vector<fz_rect> rects);

    /// Calls \p visit with the index of each rectangle that reaches into the band from \p top to \p bottom, until it
    /// answers true. Answers whether it did.
    template<typename Visit>
    bool findIn(float top, float bottom, Visit&& visit) const
    {
        if (m_order.empty() || std::isnan(top) || std::isnan(bottom))
            return false;
        // Only the rectangles that begin above the band's end can reach into it.
        const auto end = std::upper_bound(m_tops.begin(), m_tops.end(), bottom);
        return findIn({1, 0, m_order.size()}, static_cast<std::size_t>(end - m_tops.begin()), top, visit);
    }

    const fz_rect& operator[](std::size_t index) const { return m_rects[index]; }

private:
    /// A node of a tree over the rectangles in the order of their tops, and the range of that order that it covers. The
    /// root is 1, and the children of n are 2n and 2n + 1.
    struct Node {
        std::size_t index;
        std::size_t first;
        std::size_t end;
    };

    /// Answers the lowest bottom under \p node, having noted it and those under its children.
    float fillLowest(Node node);

    /// Visits those under \p node, among the first \p count in the order, whose bottom lies at \p top or below.
    template<typename Visit>
    bool findIn(Node node, std::size_t count, float top, Visit& visit) const
    {
        if (node.first >= count || m_lowest[node.index] < top)
            return false;
        if (node.end - node.first == 1)
            return visit(m_order[node.first]);
        const std::size_t middle = node.first + (node.end - node.first) / 2;
        return findIn({2 * node.index, node.first, middle}, count, top, visit)
               || findIn({2 * node.index + 1, middle, node.end}, count, top, visit);
    }

    std::vector<fz_rect> m_rects;
    std::vector<std::size_t> m_order; ///< Of the rectangles that reach anywhere, by their tops.
    std::vector<float> m_tops;        ///< In that order.
    std::vector<float> m_lowest;      ///< By node, the bottom that reaches lowest among the rectangles under it.
};

} // namespace devhost::pdf
