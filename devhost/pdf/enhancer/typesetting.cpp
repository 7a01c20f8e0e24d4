#include "devhost/pdf/enhancer/typesetting.h"

#include <QTextBoundaryFinder>
#include <QVector>

#include <algorithm>

namespace devhost::pdf {
namespace {

/// Text set smaller than this cannot be read even when the page is enlarged.
constexpr float kSmallestSize = 2;
constexpr float kShrinkStep = 0.95F;
/// These are parts of the size.
constexpr float kAscent = 0.8F;
constexpr float kTightestLineStep = 1.1F;
constexpr float kSlack = 0.05F;
/// Glyphs give their widths in thousandths of the size.
constexpr float kUnitsPerSize = 1000;

/// What lies between two places where a line may break. Widths are parts of the size.
struct Word {
    std::vector<const Glyph*> glyphs;
    float width = 0;
    float inkedWidth = 0; ///< Without the blank at its end.
};

/// As a part of the size.
float widthOf(const Glyph& glyph)
{
    return static_cast<float>(glyph.width) / kUnitsPerSize;
}

/// How wide a line of the block may be at \p size, as a part of it.
float measureOf(const TextBlock& block, float size)
{
    return (block.baselines.x1 - block.baselines.x0) / size + kSlack;
}

/// How far down the block's last baseline may lie at \p size.
float lowestBaselineOf(const TextBlock& block, float size)
{
    return block.baselines.y1 + kSlack * size;
}

std::vector<Word> wordsOf(const QString& text, const TextStyle& style, GlyphStore& store)
{
    std::vector<Word> words;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (int start = 0, end = breaks.toNextBoundary(); end > start; start = end, end = breaks.toNextBoundary()) {
        Word& word = words.emplace_back();
        for (const uint character : text.midRef(start, end - start).toUcs4()) {
            word.glyphs.push_back(&store.glyph(style, character));
            word.width += widthOf(*word.glyphs.back());
            if (character != ' ')
                word.inkedWidth = word.width;
        }
    }
    return words;
}

/// Sets the words at the paragraph's size, and answers whether they fit.
bool fill(Paragraph& paragraph, const std::vector<Word>& words, const TextBlock& block)
{
    const fz_rect& box = block.baselines;
    const float size = paragraph.size;
    const float measure = measureOf(block, size);
    const float gaps = std::max(static_cast<float>(block.lines.size()) - 1, 1.0F);
    const float lineStep = size * std::max((box.y1 - box.y0) / gaps / block.style.size, kTightestLineStep);
    // Smaller lines hang from the top of the box, but a single one keeps to the baseline of its neighbours.
    const float rise = kAscent * (block.style.size - size);

    paragraph.lines.clear();
    float used = 0;
    bool fits = true;
    for (const Word& word : words) {
        if (paragraph.lines.empty() || used + word.inkedWidth > measure) {
            const float baseline = box.y0 - rise + static_cast<float>(paragraph.lines.size()) * lineStep;
            paragraph.lines.push_back({{box.x0, baseline}, {}});
            used = 0;
            fits = fits && word.inkedWidth <= measure && baseline <= lowestBaselineOf(block, size);
        }
        std::vector<const Glyph*>& glyphs = paragraph.lines.back().glyphs;
        glyphs.insert(glyphs.end(), word.glyphs.begin(), word.glyphs.end());
        used += word.width;
    }
    if (paragraph.lines.size() == 1)
        paragraph.lines.front().origin.y = box.y0;
    return fits;
}

/// Whether \p glyph shows anything of its own: it leaves ink, and is no mark that takes no room, which only adds to the
/// letter before it, nor a character of no form, such as a soft hyphen within a line, which fonts may draw all the
/// same. A spacing mark has a form.
bool draws(const Glyph* glyph)
{
    switch (QChar::category(glyph->character)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Control:
    case QChar::Other_Format:
        return false;
    default:
        return glyph->isInked;
    }
}

bool drawsAnything(const std::vector<Word>& words)
{
    return std::any_of(words.begin(), words.end(),
                       [](const Word& word) { return std::any_of(word.glyphs.begin(), word.glyphs.end(), draws); });
}

} // namespace

std::optional<Paragraph> typeset(const QString& text, const TextBlock& block, GlyphStore& store)
{
    Paragraph paragraph{block.style.size, {}};
    if (!qIsFinite(paragraph.size) || paragraph.size <= 0)
        return std::nullopt;
    const std::vector<Word> words = wordsOf(text.simplified(), block.style, store);
    // A text that draws nothing would only leave the block's place empty.
    if (!drawsAnything(words))
        return std::nullopt;
    for (bool fits = fill(paragraph, words, block); !fits; fits = fill(paragraph, words, block)) {
        if (paragraph.size <= kSmallestSize)
            return std::nullopt;
        paragraph.size = std::max(paragraph.size * kShrinkStep, kSmallestSize);
    }
    return paragraph;
}

} // namespace devhost::pdf
