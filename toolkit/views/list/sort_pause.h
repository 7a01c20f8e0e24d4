#pragma once

#include <QHeaderView>
#include <QPointer>
#include <QSignalBlocker>
#include <QTableWidget>

namespace VUVUre {

/// Keeps a sorted table from moving the rows that are written to, until it goes out of scope.
///
/// It takes the sorted column away for that time. Switching sorting off and on would sort the whole table again.
class SortPause
{
public:
    explicit SortPause(const QTableWidget& table)
    {
        if (!table.isSortingEnabled())
            return;
        m_header = table.horizontalHeader();
        m_column = m_header->sortIndicatorSection();
        pointAt(kNoColumn);
    }
    Q_DISABLE_COPY_MOVE(SortPause)

    ~SortPause()
    {
        // A handler may have chosen another column meanwhile.
        if (m_header && m_header->sortIndicatorSection() == kNoColumn)
            pointAt(m_column);
    }

    static constexpr int kNoColumn = -1;

private:
    void pointAt(int column)
    {
        const QSignalBlocker withoutSorting(m_header);
        m_header->setSortIndicator(column, m_header->sortIndicatorOrder());
    }

    QPointer<QHeaderView> m_header;
    int m_column = kNoColumn;
};

} // namespace VUVUre
