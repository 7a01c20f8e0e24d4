#pragma once

#include <QRect>

#include <utility>
#include <vector>

namespace devhost {

/// Where pages lie when they are set in rows, in pixels from the top left of the whole.
class PageLayout
{
public:
    PageLayout() = default;
    /// The columns are centred in \p width, when they fit.
    PageLayout(const std::vector<QSize>& pages, int columns, int gap, int width);

    QSize size() const { return m_size; }
    /// Empty for a page that is not there.
    QRect rect(int page) const;

    /// The first page of the rows that reach between two heights, and the page after their last.
    std::pair<int, int> pagesBetween(int top, int bottom) const;
    /// -1 when there is no page.
    int nearestPage(QPoint point) const;

private:
    int rowAt(int y) const;

    std::vector<QRect> m_rects;
    std::vector<int> m_rowBottoms;
    int m_columns = 1;
    QSize m_size;
};

} // namespace devhost
