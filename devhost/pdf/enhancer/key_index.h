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

/// Rectangles on a page, with a way to find those that reach into a band across it without a look at the others.
class RectIndex
{
public:
    explicit RectIndex(std::vector<fz_rect> rects)
        : m_rects(std::move(rects))
    {
        for (const fz_rect& rect : m_rects)
            m_tallest = std::max(m_tallest, rect.y1 - rect.y0);
    }

    /// Calls \p visit with the index of each rectangle that may reach into the band from \p top to \p bottom, until it
    /// answers true; among them are all that do. Answers whether it did.
    template<typename Visit>
    bool findIn(float top, float bottom, Visit&& visit) const
    {
        return m_byTop.findIn(top - m_tallest, bottom, std::forward<Visit>(visit));
    }

    const fz_rect& operator[](std::size_t index) const { return m_rects[index]; }

private:
    std::vector<fz_rect> m_rects; ///< Before the index, which is made of them.
    float m_tallest = 0;
    KeyIndex m_byTop{m_rects, [](const fz_rect& rect) { return rect.y0; }};
};

} // namespace devhost::pdf
