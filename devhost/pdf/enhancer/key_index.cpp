#include "devhost/pdf/enhancer/key_index.h"

namespace devhost::pdf {
namespace {

/// A tree of midpoints over n leaves numbers its nodes below 4n.
constexpr std::size_t kNodesPerLeaf = 4;

} // namespace

RectIndex::RectIndex(std::vector<fz_rect> rects)
    : m_rects(std::move(rects))
{
    // Not even a band without end meets an empty rectangle, nor one whose place is not a number.
    for (std::size_t index = 0; index < m_rects.size(); ++index) {
        if (m_rects[index].y0 <= m_rects[index].y1)
            m_order.push_back(index);
    }
    std::sort(m_order.begin(), m_order.end(),
              [this](std::size_t a, std::size_t b) { return m_rects[a].y0 < m_rects[b].y0; });
    m_tops.reserve(m_order.size());
    for (const std::size_t index : m_order)
        m_tops.push_back(m_rects[index].y0);
    m_lowest.resize(kNodesPerLeaf * m_order.size());
    if (!m_order.empty())
        fillLowest({1, 0, m_order.size()});
}

float RectIndex::fillLowest(Node node)
{
    float lowest = m_rects[m_order[node.first]].y1;
    if (node.end - node.first > 1) {
        const std::size_t middle = node.first + (node.end - node.first) / 2;
        lowest = std::max(fillLowest({2 * node.index, node.first, middle}),
                          fillLowest({2 * node.index + 1, middle, node.end}));
    }
    m_lowest[node.index] = lowest;
    return lowest;
}

} // namespace devhost::pdf
