#pragma once

#include "devhost/pdf/enhancer/text_blocks.h"

/// \file
/// What the paragraphs of a page are made of.

namespace devhost::pdf {

/// These are parts of the size of the text.
inline constexpr float kSizeTolerance = 0.1F;
inline constexpr float kWidestLineStep = 1.7F;
/// How far any letter reaches above and below its baseline. Some fonts claim much less, and their text would be missed.
inline constexpr float kLeastAscent = 0.6F;
inline constexpr float kLeastDescent = 0.2F;

/// What a page's text is made of.
struct PageLines {
    /// Each a block of one line, in the order in which they are drawn, without strays.
    std::vector<TextBlock> lines;
    std::vector<StrayGlyph> strays;
};

/// The page's lines, and the glyphs that are no text. MuPDF cuts a line at each wide gap, as justified text has them;
/// here a line is whole. Throws Error.
PageLines findLines(const Page& page);

/// Whether the two run in the same direction.
bool isAlong(const TextBlock& block, const TextBlock& line);

/// Appends \p next to \p text, with a blank between them unless their script writes none.
void appendText(QString& text, const QString& next);

} // namespace devhost::pdf
