#pragma once

#include "devhost/core/geometry.h"
#include "devhost/pdf/native.h"

#include <string>
#include <vector>

namespace devhost::pdf {

/// A page's characters in the order of its contents, indexed as the text-page entries index them.
/// Each line ends with a line feed, whose box has no area.
class PageText
{
public:
    struct Range {
        int start = 0;
        int count = 0;
    };

    /// Of a damaged page, what could be read.
    explicit PageText(const Page& page);

    int count() const { return static_cast<int>(m_characters.size()); }
    /// One code point for each index.
    const std::wstring& characters() const { return m_characters; }
    /// The part of the range that exists. A negative count reads to the end.
    std::wstring text(int start, int count) const;
    /// In page space.
    Rect box(int index) const { return m_boxes[static_cast<std::size_t>(index)]; }

    /// The runs of characters whose centres lie in \p area, which is in page space. A run goes on over a line's end.
    std::vector<Range> rangesIn(Rect area) const;

private:
    std::wstring m_characters;
    std::vector<Rect> m_boxes;
};

} // namespace devhost::pdf
