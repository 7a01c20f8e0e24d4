#include "devhost/pdf/enhancer/replaced_glyphs.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

namespace devhost::pdf {
namespace {

/// A hundredth of a point: the contents and the text place a glyph alike, but for rounding.
constexpr float kSameOrigin = 0.01F;
/// A hundredth of the size: a glyph of another size in the same place, such as a large initial over the first letter of
/// its line, is another glyph.
constexpr float kSameSize = 0.01F;
constexpr float kEndless = std::numeric_limits<float>::infinity();

/// Whether MuPDF's text gives \p character as a space: it does so for the blanks that run along a line, but not for
/// those that end a line or a paragraph.
bool isGivenAsASpace(int character)
{
    constexpr int kTab = 0x09;
    constexpr int kBlanks[] = {kTab, ' ', 0xA0, 0x1680, 0x180E, 0x202F, 0x205F, 0x3000};
    constexpr int kFirstOfTheWidths = 0x2000; // From an en quad to a hair space.
    constexpr int kLastOfTheWidths = 0x200A;
    return std::find(std::begin(kBlanks), std::end(kBlanks), character) != std::end(kBlanks)
           || (character >= kFirstOfTheWidths && character <= kLastOfTheWidths);
}

/// The character that MuPDF's text gives first for a glyph that the font reads as \p character: it gives a blank as a
/// space, and a Latin ligature as its letters.
int firstInTheText(int character)
{
    constexpr std::pair<int, int> kLigatures[] = {{0xFB00, 'f'}, {0xFB01, 'f'}, {0xFB02, 'f'}, {0xFB03, 'f'},
                                                  {0xFB04, 'f'}, {0xFB05, 's'}, {0xFB06, 's'}};
    if (isGivenAsASpace(character))
        return ' ';
    for (const auto& [ligature, letter] : kLigatures) {
        if (character == ligature)
            return letter;
    }
    return character;
}

bool isBefore(fz_point a, fz_point b)
{
    return a.y < b.y || (a.y == b.y && a.x < b.x);
}

bool isSameSize(float a, float b)
{
    // Endless sizes, and those that are no number, the contents and the text give alike.
    return a == b || (std::isnan(a) && std::isnan(b)) || std::abs(a - b) <= kSameSize * std::max(a, b);
}

bool isSame(const PlacedGlyph& a, const PlacedGlyph& b)
{
    return a.character == b.character && std::abs(a.origin.x - b.origin.x) <= kSameOrigin
           && std::abs(a.origin.y - b.origin.y) <= kSameOrigin && isSameSize(a.size, b.size);
}

using Iterator = std::vector<PlacedGlyph>::const_iterator;

/// The first from \p begin up to \p end that does not lie before \p place.
Iterator from(Iterator begin, Iterator end, fz_point place)
{
    return std::lower_bound(begin, end, place,
                            [](const PlacedGlyph& glyph, fz_point key) { return isBefore(glyph.origin, key); });
}

} // namespace

ReplacedGlyphs::ReplacedGlyphs(std::vector<PlacedGlyph> glyphs, fz_matrix pageToView)
    : m_inOrder(std::move(glyphs))
    , m_pageToView(pageToView)
{}

bool ReplacedGlyphs::cover(fz_matrix glyphToPage, int character)
{
    const fz_matrix glyphToView = fz_concat(glyphToPage, m_pageToView);
    const PlacedGlyph glyph{
        {glyphToView.e, glyphToView.f}, firstInTheText(character), fz_matrix_expansion(glyphToView)};
    return std::isfinite(glyph.origin.x) && std::isfinite(glyph.origin.y) && (isNext(glyph) || isAnywhere(glyph));
}

/// The contents draw the glyphs of the texts in the order of the texts, but for blanks that MuPDF puts in gaps.
bool ReplacedGlyphs::isNext(const PlacedGlyph& glyph)
{
    constexpr std::size_t kBlanksInAGap = 2;
    const std::size_t end = std::min(m_next + 1 + kBlanksInAGap, m_inOrder.size());
    for (std::size_t index = m_next; index < end; ++index) {
        if (isSame(m_inOrder[index], glyph)) {
            m_next = index + 1;
            return true;
        }
    }
    return false;
}

bool ReplacedGlyphs::isAnywhere(const PlacedGlyph& glyph)
{
    if (!m_isSorted) {
        // A glyph whose place is not a number is at no place.
        std::copy_if(m_inOrder.begin(), m_inOrder.end(), std::back_inserter(m_byPlace), [](const PlacedGlyph& placed) {
            return !std::isnan(placed.origin.x) && !std::isnan(placed.origin.y);
        });
        std::sort(m_byPlace.begin(), m_byPlace.end(),
                  [](const PlacedGlyph& a, const PlacedGlyph& b) { return isBefore(a.origin, b.origin); });
        m_isSorted = true;
    }
    const fz_point origin = glyph.origin;
    const float left = origin.x - kSameOrigin;
    const Iterator end = m_byPlace.cend();
    for (Iterator near = from(m_byPlace.cbegin(), end, {left, origin.y - kSameOrigin});
         near != end && near->origin.y <= origin.y + kSameOrigin;) {
        // Past those that lie too far to either side at the same height, to the next height.
        if (near->origin.x < left)
            near = from(near, end, {left, near->origin.y});
        else if (near->origin.x > origin.x + kSameOrigin)
            near = from(near, end, {-kEndless, std::nextafter(near->origin.y, kEndless)});
        else if (isSame(*near, glyph))
            return true;
        else
            ++near;
    }
    return false;
}

} // namespace devhost::pdf
