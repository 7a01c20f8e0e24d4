#include "devhost/siblings/page_ranges.h"

#include <QStringList>

#include <set>

namespace devhost {

PageRanges parsePageRanges(const QString& text, int pageCount)
{
    if (pageCount > 0 && (text == "all" || text == "-2"))
        return {{0, pageCount - 1}};

    PageRanges ranges;
    for (const QString& part : text.split(',')) {
        const QStringList ends = part.split('-');
        const int first = ends.first().toInt(); // Zero for what is no number.
        const int last = ends.last().toInt();
        if (ends.size() > 2 || first < 1 || last < first || last > pageCount)
            return {};
        ranges.push_back({first - 1, last - 1});
    }
    return ranges;
}

std::vector<int> indexesOf(const PageRanges& ranges)
{
    std::vector<int> indexes;
    std::set<int> seen;
    for (const PageRange& range : ranges) {
        for (int index = range.first; index <= range.last; ++index) {
            if (seen.insert(index).second)
                indexes.push_back(index);
        }
    }
    return indexes;
}

} // namespace devhost
