#include "devhost/ui/page_layout.h"

#include <algorithm>

namespace devhost {

PageLayout::PageLayout(const std::vector<QSize>& pages, int columns, int gap, int width)
    : m_columns(qBound(1, columns, static_cast<int>(pages.size())))
{
    int columnWidth = 0;
    for (const QSize& page : pages)
        columnWidth = std::max(columnWidth, page.width());
    const int neededWidth = m_columns * (columnWidth + gap) + gap;
    const int left = gap + std::max(0, width - neededWidth) / 2;

    int top = 0;
    for (const QSize& page : pages) {
        const int column = static_cast<int>(m_rects.size()) % m_columns;
        if (column == 0) {
            top = gap + (m_rowBottoms.empty() ? 0 : m_rowBottoms.back());
            m_rowBottoms.push_back(top);
        }
        m_rects.emplace_back(QPoint(left + column * (columnWidth + gap) + (columnWidth - page.width()) / 2, top), page);
        m_rowBottoms.back() = std::max(m_rowBottoms.back(), top + page.height());
    }
    m_size = {neededWidth, m_rowBottoms.empty() ? 0 : m_rowBottoms.back() + gap};
}

QRect PageLayout::rect(int page) const
{
    return page >= 0 && page < static_cast<int>(m_rects.size()) ? m_rects[static_cast<std::size_t>(page)] : QRect();
}

std::pair<int, int> PageLayout::pagesBetween(int top, int bottom) const
{
    return {rowAt(top) * m_columns, std::min((rowAt(bottom) + 1) * m_columns, static_cast<int>(m_rects.size()))};
}

int PageLayout::nearestPage(QPoint point) const
{
    const auto distance = [&](int page) { return std::abs(rect(page).center().x() - point.x()); };
    const auto [first, end] = pagesBetween(point.y(), point.y());
    int nearest = -1;
    for (int page = first; page < end; ++page) {
        if (nearest < 0 || distance(page) < distance(nearest))
            nearest = page;
    }
    return nearest;
}

int PageLayout::rowAt(int y) const
{
    const auto row = std::lower_bound(m_rowBottoms.begin(), m_rowBottoms.end(), y) - m_rowBottoms.begin();
    return qBound(0, static_cast<int>(row), static_cast<int>(m_rowBottoms.size()) - 1);
}

} // namespace devhost
