#pragma once

#include "devhost/pdf/enhancer/glyphs.h"

#include <optional>

namespace devhost::pdf {

struct Paragraph {
    struct Line {
        fz_point origin{}; ///< In the block's own space.
        std::vector<const Glyph*> glyphs;
    };

    float size = 0;
    std::vector<Line> lines;
};

/// Breaks \p text into lines that fill the block's box, in its style, and smaller when they would not fit. Answers
/// nothing when the text draws nothing (it is blank, holds only marks and characters of no form, or no glyph of it
/// leaves ink, as in a script that no font here has), or does not fit even at the smallest legible size: then the
/// block is better left as it is. Throws Error.
std::optional<Paragraph> typeset(const QString& text, const TextBlock& block, GlyphStore& store);

} // namespace devhost::pdf
