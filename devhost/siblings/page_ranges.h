#pragma once

#include <QString>

#include <vector>

namespace devhost {

/// Pages by their indexes, both ends included.
struct PageRange {
    int first;
    int last;
};

using PageRanges = std::vector<PageRange>;

/// Reads page numbers such as "1, 4-6"; "all" and "-2" stand for every page.
/// Empty when any part of the text is malformed or lies outside the document.
PageRanges parsePageRanges(const QString& text, int pageCount);

/// In the order given, and each page once.
std::vector<int> indexesOf(const PageRanges& ranges);

} // namespace devhost
