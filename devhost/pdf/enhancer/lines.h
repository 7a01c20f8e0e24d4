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

/// The page's lines, each a block of one line, in the order in which they are drawn. MuPDF cuts a line at each wide
/// gap, as justified text has them; here a line is whole. Glyphs that are no text are in none. Throws Error.
std::vector<TextBlock> findLines(const Page& page);

/// Whether the two run in the same direction.
bool isAlong(const TextBlock& block, const TextBlock& line);

/// Appends \p next to \p text, with a blank between them unless their script writes none.
void appendText(QString& text, const QString& next);

} // namespace devhost::pdf
