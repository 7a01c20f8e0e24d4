#include "devhost/pdf/enhancer/replaced_glyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <tuple>

namespace {

using devhost::pdf::PlacedGlyph;
using devhost::pdf::ReplacedGlyphs;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

/// Asks whether each of \p asked is covered, in their order.
std::vector<bool> covered(ReplacedGlyphs& replaced, const std::vector<PlacedGlyph>& asked)
{
    std::vector<bool> answers;
    answers.reserve(asked.size());
    for (const PlacedGlyph& glyph : asked)
        answers.push_back(
            replaced.cover({glyph.size, 0, 0, glyph.size, glyph.origin.x, glyph.origin.y}, glyph.character));
    return answers;
}

TEST(ReplacedGlyphs, CoverTheirGlyphsInAnyOrderAndNoneBesideThem)
{
    // A line across, one down the page and one at a slant, with letters on nearly the same heights, and a glyph whose
    // place is no number.
    constexpr float kSize = 10;
    std::vector<PlacedGlyph> glyphs;
    for (int i = 0; i < 40; ++i) {
        const auto step = static_cast<float>(i) * 6.5F;
        glyphs.push_back({{72 + step, 700}, 'a' + i % 26, kSize});
        glyphs.push_back({{300, 100 + step}, 'A' + i % 26, kSize});
        glyphs.push_back({{100 + step, 400 + step}, '0' + i % 10, kSize});
        glyphs.push_back({{72 + step, 700.004F}, '#', kSize});
    }
    glyphs.push_back({{kNaN, 700}, 'n', kSize});

    // Beside each, and on each the next character, or the same in another size, as a large initial over a line's first
    // letter.
    std::vector<PlacedGlyph> others;
    for (const PlacedGlyph& glyph : glyphs) {
        others.push_back({{glyph.origin.x + 0.02F, glyph.origin.y}, glyph.character, kSize});
        others.push_back({{glyph.origin.x, glyph.origin.y - 0.02F}, glyph.character, kSize});
        others.push_back({glyph.origin, glyph.character + 1, kSize});
        others.push_back({glyph.origin, glyph.character, kSize * 1.02F});
        others.push_back({glyph.origin, glyph.character, kSize * 3});
    }

    std::vector<PlacedGlyph> shuffled(glyphs.begin(), glyphs.end() - 1);
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    for (const std::vector<PlacedGlyph>* asked : {&glyphs, &shuffled}) {
        ReplacedGlyphs replaced(glyphs, fz_identity);
        const std::vector<bool> answers = covered(replaced, *asked);
        const auto firstMissed = std::find(answers.begin(), answers.end(), false) - answers.begin();
        EXPECT_EQ(firstMissed, asked == &glyphs ? glyphs.size() - 1 : shuffled.size());
        for (const bool answer : covered(replaced, others))
            EXPECT_FALSE(answer);
    }
}

TEST(ReplacedGlyphs, TakeABlankOrALigatureInTheContentsForWhatTheTextMadeOfIt)
{
    // MuPDF's text gives the blanks along a line as a space, but those that end a line or a paragraph as they are; and
    // "ﬁ" as "f" and "i".
    ReplacedGlyphs replaced({{{10, 10}, ' ', 1},
                             {{20, 10}, 'f', 1},
                             {{20, 10}, 'i', 1},
                             {{30, 10}, 's', 1},
                             {{40, 10}, '\n', 1},
                             {{50, 10}, 0x2028, 1},
                             {{60, 10}, 0x85, 1}},
                            fz_identity);
    const std::tuple<float, int, bool> cases[] = {
        // Where, what the font reads, and whether it is covered.
        {10, 0xA0, true},   {10, '\t', true},    {10, 0x180E, true}, {10, 0x2000, true},  {10, 0x200A, true},
        {10, 0x3000, true}, {10, 0x200B, false}, {10, '\n', false},  {10, 0x2028, false}, {40, '\n', true},
        {50, 0x2028, true}, {60, 0x85, true},    {20, 0xFB01, true}, {30, 0xFB06, true},  {30, 0xFB01, false},
    };
    for (const auto& [x, character, isCovered] : cases)
        EXPECT_EQ(replaced.cover({1, 0, 0, 1, x, 10}, character), isCovered) << std::hex << character;
}

} // namespace
