#pragma once

#include "devhost/pdf/engine.h"
#include "devhost/pdf/native.h"

#include <QString>

#include <vector>

namespace devhost::pdf {

struct TextStyle {
    bool serif = false;
    bool bold = false;
    bool italic = false;
    float size = 0;
    int color = 0; ///< 0xRRGGBB.
};

/// A glyph as the contents draw it.
struct PlacedGlyph {
    fz_point origin{}; ///< In the page's view.
    int character = 0; ///< As MuPDF reads it from the font, in the contents as in the text; of several, the first.
    float size = 0;    ///< Of its font, in the page's view.
};

/// Lines that belong together: a paragraph, a heading or the cell of a table.
struct TextBlock {
    /// The lines, joined by blanks.
    QString text;
    /// That of the character in the middle, which is less often an exception than the first.
    TextStyle style;
    /// The box of each line, in the page's view.
    std::vector<fz_rect> lines;

    /// Maps the block's own space to the view. There x runs along the lines, and y from one line to the next.
    fz_matrix toView = fz_identity;
    /// From the left edge and the first baseline to the right edge and the last baseline, in the block's own space.
    fz_rect baselines = fz_empty_rect;

    /// Those that draw its text, and that a new text in its place takes the place of. Any other glyph stays, however
    /// near: one that is no text, such as the vertex of a graph drawn as a dot of no width, or that of another text.
    std::vector<PlacedGlyph> glyphs;
};

/// The page's visible text, in the order in which it is drawn. Throws Error.
std::vector<TextBlock> findTextBlocks(const Page& page);

} // namespace devhost::pdf
