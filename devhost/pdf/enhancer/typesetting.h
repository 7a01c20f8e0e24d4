#pragma once

#include "devhost/pdf/enhancer/glyphs.h"

namespace devhost::pdf {

struct Paragraph {
    struct Line {
        fz_point origin{}; ///< In the block's own space.
        std::vector<const Glyph*> glyphs;
    };

    float size = 0;
    std::vector<Line> lines;
};

/// Breaks \p text into lines that fill the block's box, in its style, and smaller when they would not fit.
/// What does not fit even at the smallest size is left out, so the text never leaves the box. Throws Error.
Paragraph typeset(const QString& text, const TextBlock& block, GlyphStore& store);

} // namespace devhost::pdf
