/*
 * Rebuilds readable text from the text objects of a page. GenerateTextContent works through the
 * content runs in order, has GetTextObjContent decode the items of each, and joins neighbouring
 * pieces into runs. Decoding turns character codes into Unicode through the font and wide kerning
 * gaps into spaces, and leaves out characters outside the region. Comparisons are made in page
 * space, and the boxes are turned to the shown page only at the end. SummarTextDataArray later
 * joins runs by the same spacing rule.
 */
#include "common/text.h"
#include "extractor/common_utils.h"
#include "sdk/entries/geometry.h"
#include "sdk/entries/page_objects.h"
#include "sdk/strings.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <regex>
#include <utility>

namespace aiass_extrator {
namespace {

using Rect = __ZT_FloatRect__;
using Matrix = __ZT_AffineMatrix__;

constexpr std::wstring_view kSeparator = L" ";
constexpr quint32 kLastOneByteCode = 0xFE;

/// The document decides how wide a gap is. No line holds more spaces than this.
constexpr int kMostSpacesInGap = 1000;

/// Scripts that put no spaces between their words.
constexpr std::pair<wchar_t, wchar_t> kEastAsianRanges[] = {
    {0x1100, 0x11FF}, // Hangul jamo
    {0x2800, 0x28FF}, // Braille patterns
    {0x2E80, 0x2EFF}, // radicals
    {0x2F00, 0x2FDF}, // Kangxi radicals
    {0x2FF0, 0x2FFF}, // ideographic description characters
    {0x3000, 0x303F}, // symbols and punctuation
    {0x3040, 0x309F}, // Hiragana
    {0x30A0, 0x30FF}, // Katakana
    {0x3100, 0x312F}, // Bopomofo
    {0x3130, 0x318F}, // Hangul compatibility jamo
    {0x31A0, 0x31BF}, // Bopomofo extensions
    {0x31C0, 0x31EF}, // strokes
    {0x31F0, 0x31FF}, // Katakana extensions
    {0x3220, 0x3229}, // parenthesised ideographs one to ten
    {0x3300, 0x33FF}, // compatibility squares
    {0x4E00, 0x9FA5}, // unified ideographs
    {0xA000, 0xA48F}, // Yi syllables
    {0xA490, 0xA4CF}, // Yi radicals
    {0xAC00, 0xD7AF}, // Hangul syllables
    {0xFE10, 0xFE1F}, // vertical forms
    {0xFE30, 0xFE4F}, // compatibility forms
    {0xFF60, 0xFFEF}, // halfwidth and fullwidth forms
};

bool isEastAsian(wchar_t character)
{
    return std::any_of(std::begin(kEastAsianRanges), std::end(kEastAsianRanges), [character](const auto& range) {
        return character >= range.first && character <= range.second;
    });
}

// Only the end of the existing text decides on the space: "ab" and "cd" give "ab cd", while "co-"
// and "op" give "co-op".
void appendPiece(std::wstring& text, const std::wstring& piece)
{
    if (CommonUtils::IsNeedAddSpace(text, kSeparator))
        text += kSeparator;
    text += piece;
}

// Tries the character's width, then the width of a one-byte string, then the character's box; a
// width of 0 means try the next. The result can still be 0 or negative, which spacesInGap answers
// with no spaces.
int spaceWidthOf(_t_ZPD_Font* font)
{
    const quint32 code = HostPdfFontGetCharCode(font, L' ');
    if (const int width = HostPdfFontGetCharWidth(font, code))
        return width;

    char bytes[sizeof code] = {};
    HostPdfFontAppendChar(font, bytes, code);
    if (const int width = HostPdfFontGetStringWidth(font, bytes, 1))
        return width;

    // The box comes from the file, and its width need not fit.
    const sdk::IntRect box = HostPdfFontGetCharBBox(font, code);
    using Limits = std::numeric_limits<int>;
    // The subtraction is done in 64 bits, as a right edge of 2147483647 and a left edge of -1
    // would overflow an int. The result is then held to the range of int.
    return static_cast<int>(std::clamp<qint64>(qint64{box.right} - box.left, Limits::min(), Limits::max()));
}

std::size_t spacesInGap(float kerning, int spaceWidth)
{
    const float gap = std::abs(kerning);
    const auto width = static_cast<float>(spaceWidth);
    // The sign of the kerning does not matter. With a space of 250, a gap of -600 gives 2.4 + 0.5
    // and so 2 spaces, and a gap of 249 gives none. Checking the width first also rules out a
    // division by zero.
    if (spaceWidth <= 0 || !std::isfinite(gap) || gap < width)
        return 0;
    return static_cast<std::size_t>(std::min(CommonUtils::truncated(gap / width + 0.5F), kMostSpacesInGap));
}

// One entry of a text object, which is either a character or a gap; the code tells which.
struct TextItem {
    quint32 code = 0;
    float kerning = 0;

    TextItem(_t_ZPD_PageObject* object, int index) { HostPdfTextObjectGetItem(object, index, &code, &kerning); }
    bool isGap() const { return code == sdk::kKerningItem; }
};

// Item positions include gaps, but the host's character boxes are counted without them. For the
// items A, gap, B, C, the item at position 3 has 2 characters before it.
int charactersBefore(_t_ZPD_PageObject* object, int itemIndex)
{
    int characters = 0;
    for (int index = 0; index < itemIndex; ++index)
        characters += TextItem(object, index).isGap() ? 0 : 1;
    return characters;
}

/// Turns the character codes of one font into text.
class Decoder
{
public:
    // The second flag is worked out from the first, so m_knowsAllCodes must stay declared before
    // m_knowsOneByteCodes.
    explicit Decoder(_t_ZPD_Font* font)
        : m_font(font)
        , m_knowsAllCodes(HostPdfFontEntry13(font))
        , m_knowsOneByteCodes(!m_knowsAllCodes && HostPdfFontEntry12(font))
    {}

    void append(quint32 code, std::wstring& text)
    {
        // A code that the font cannot map adds nothing to the text. For a font that knows only
        // one-byte codes, 0xFE is the last one taken.
        if (!m_knowsAllCodes && !(m_knowsOneByteCodes && code <= kLastOneByteCode))
            return;
        HostPdfFontGetUnicode(m_font, code, m_piece.out());
        if (const wchar_t* piece = HostWideStringGetBuffer(m_piece))
            text += piece;
    }

private:
    _t_ZPD_Font* m_font;
    bool m_knowsAllCodes;
    bool m_knowsOneByteCodes;
    sdk::WideString m_piece;
};

/// The matrix of the page's form that holds the object, or else the identity.
Matrix formMatrixOf(_t_ZPD_PageObject* object, const PageInfo& info)
{
    for (_t_ZPD_PageObject* form : info.formObjects) {
        if (HostPdfFormFindObject(HostPdfFormObjectGetForm(form), object) >= 0)
            return HostPdfFormObjectGetMatrix(form);
    }
    return {};
}

/// The reach is a width in font units, taken as page units, so that only text far away counts as apart.
bool touch(Rect a, Rect b, int reach)
{
    // Both boxes grow, so the reach counts twice: with a reach of 250, boxes 400 apart still touch
    // and boxes 600 apart do not.
    const auto margin = static_cast<float>(reach);
    HostFloatRectInflate(&a, margin, margin);
    HostFloatRectInflate(&b, margin, margin);
    HostFloatRectIntersect(&a, b);
    return !HostFloatRectIsEmpty(a);
}

} // namespace

std::vector<TextData> CommonUtils::GenerateTextContent(const std::vector<ContentElementInfo>& contents,
                                                       const PageInfo& info, const ExtratorPara& para)
{
    std::vector<TextData> runs;
    const Rect region = toPageSpace(info, para.region);
    const bool restricted = !HostFloatRectIsEmpty(region);

    for (const ContentElementInfo& content : contents) {
        _t_ZPD_PageObject* object = content.pageObject;
        if (!object || HostPdfPageObjectGetType(object) != sdk::PageObjectType::Text)
            continue;
        const Rect box = HostPdfPageObjectGetBBox(object);
        if (HostFloatRectIsEmpty(GetIntersectRect(box, region)))
            continue;

        // Only the test against a region needs the matrix, and finding it means searching every form.
        const Matrix matrix = restricted ? formMatrixOf(object, info) : Matrix();
        const TextData piece = GetTextObjContent(object, region, matrix, content.itemStart, content.itemCount);
        // Skipped before the runs are touched, so an object without readable text neither starts a
        // run nor widens one.
        if (piece.text.empty())
            continue;

        // Only the latest run is compared, with the box it has grown to. Text that comes back to
        // an earlier place after a jump starts a new run.
        if (runs.empty() || !touch(runs.back().box, box, piece.spaceWidth))
            runs.emplace_back().box = box;
        TextData& run = runs.back();
        HostFloatRectUnion(&run.box, box);
        appendPiece(run.text, piece.text);
        // Several content entries can refer to different items of the same object, so it is listed
        // once per run.
        if (para.collectPageObjects && std::count(run.pageObjects.begin(), run.pageObjects.end(), object) == 0)
            run.pageObjects.push_back(object);
    }

    // This has to wait until all pieces are placed, because touch and the unions compare with
    // object boxes that are not rotated.
    for (TextData& run : runs)
        run.box = RotateRect(info, run.box);
    return runs;
}

TextData CommonUtils::GetTextObjContent(_t_ZPD_PageObject* textObject, Rect region, Matrix matrix, int start, int count)
{
    TextData result;
    _t_ZPD_Font* font = textObject ? HostPdfTextObjectGetFont(textObject) : nullptr;
    if (!font)
        return result;
    result.spaceWidth = spaceWidthOf(font);

    const Matrix textMatrix = HostPdfTextObjectGetMatrix(textObject);
    // A character's box passes through the text matrix first and the form's matrix second, which
    // brings it into the page space of the region.
    const auto liesInRegion = [&](int charIndex) {
        Rect box;
        HostPdfTextObjectGetCharBox(textObject, charIndex, &box);
        return HostFloatRectTestRect(region, HostMatrixTransformRect(matrix, HostMatrixTransformRect(textMatrix, box)));
    };
    const bool restricted = !HostFloatRectIsEmpty(region);
    // Counting reads every item before the start, so it is done once, and only when a region makes
    // character positions necessary.
    int nextCharIndex = restricted ? charactersBefore(textObject, start) : 0;

    Decoder decoder(font);
    for (int offset = 0; offset < count; ++offset) {
        const TextItem item(textObject, start + offset);
        if (item.isGap()) {
            // A gap does not advance nextCharIndex, which counts characters only.
            result.text.append(spacesInGap(item.kerning, result.spaceWidth), kSeparator.front());
            continue;
        }
        if (restricted) {
            // Advanced before the test, so that characters left out are counted too and later ones
            // get the right box.
            const int charIndex = nextCharIndex++;
            if (!liesInRegion(charIndex))
                continue;
            // Text that resumes after a part outside the region starts on a new line. If the third
            // and fourth characters of "abcdef" lie outside, the result is "ab", a line break and
            // "ef".
            if (charIndex > 0 && !liesInRegion(charIndex - 1) && !result.text.empty())
                result.text += L'\n';
        }
        decoder.append(item.code, result.text);
    }
    return result;
}

bool CommonUtils::IsNeedAddSpace(std::wstring_view text, std::wstring_view separator)
{
    // The test for empty text must come first, as back() needs a character. It also keeps a joined
    // text from starting with a separator.
    return !text.empty() && text.back() != L'-' && !Common::WStrendsWith(text, separator) && !isEastAsian(text.back());
}

TextData CommonUtils::SummarTextDataArray(const std::vector<TextData>& runs)
{
    TextData joined;
    for (const TextData& run : runs) {
        // The first box is copied, so the union covers the runs and nothing else. Without runs the
        // result has no text and no objects.
        if (&run == &runs.front())
            joined.box = run.box;
        else
            HostFloatRectUnion(&joined.box, run.box);
        appendPiece(joined.text, run.text);
        joined.pageObjects.insert(joined.pageObjects.end(), run.pageObjects.begin(), run.pageObjects.end());
    }
    return joined;
}

int CommonUtils::Search(const std::wstring& text, const std::wstring& pattern)
{
    const std::wregex expression(pattern);
    // Counts matches that do not overlap, so "aa" is found twice in "aaaa". The pattern is a
    // regular expression, and one with invalid syntax makes the constructor above throw
    // std::regex_error.
    return static_cast<int>(std::distance(std::wsregex_iterator(text.begin(), text.end(), expression), {}));
}

} // namespace aiass_extrator
