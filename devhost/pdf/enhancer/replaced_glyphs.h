#pragma once

#include "devhost/pdf/enhancer/text_blocks.h"

#include <vector>

namespace devhost::pdf {

/// The glyphs of the texts that are set again on a page: those that MuPDF's filter is to remove from its contents, and
/// no others, however near they lie.
class ReplacedGlyphs
{
public:
    /// \p glyphs in the order of their texts, placed in the view that \p pageToView maps page space to.
    ReplacedGlyphs(std::vector<PlacedGlyph> glyphs, fz_matrix pageToView);

    /// Whether the glyph that \p glyphToPage places, and that its font reads as \p character, is one of them. Asked of
    /// the glyphs in the order in which the contents draw them, it costs little.
    bool cover(fz_matrix glyphToPage, int character);

private:
    bool isNext(const PlacedGlyph& glyph);
    bool isAnywhere(const PlacedGlyph& glyph);

    std::vector<PlacedGlyph> m_inOrder;
    fz_matrix m_pageToView;
    std::size_t m_next = 0;             ///< Where the glyph after the last one found would be.
    std::vector<PlacedGlyph> m_byPlace; ///< By y, and by x where y is the same, once needed.
    bool m_isSorted = false;
};

} // namespace devhost::pdf
