#include "devhost/pdf/enhancer/lines.h"

#include "devhost/pdf/enhancer/key_index.h"
#include "devhost/pdf/enhancer/raised_marks.h"
#include "devhost/pdf/line_ends.h"
#include "devhost/pdf/page.h"
#include "devhost/pdf/structured_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <utility>

namespace devhost::pdf {
namespace {

/// These are parts of the size of the text.
constexpr float kFarthest = 2 * kWidestLineStep;
/// Justified lines stretch the gaps between their words this far, and MuPDF cuts its lines at gaps much smaller.
constexpr float kWidestWordGap = 3;
constexpr float kSameBaseline = 0.2F;
constexpr float kEdgeTolerance = 0.05F;
/// Letters that hang into the margin move the ends of justified lines this far.
constexpr float kJustifiedTolerance = 0.2F;

TextStyle styleOf(const Engine& engine, const fz_stext_char& character)
{
    const QByteArray name = engine.call(fz_font_name, character.font);
    // MuPDF takes most embedded fonts for serifed ones, whatever they look like.
    const bool isSans = name.contains("Sans") || name.contains("Helvetica") || name.contains("Arial");
    return {engine.call(fz_font_is_serif, character.font) && !isSans, engine.call(fz_font_is_bold, character.font) != 0,
            engine.call(fz_font_is_italic, character.font) != 0, character.size, character.color};
}

/// The character's code point, or U+FFFD where MuPDF gave none that is valid.
uint codeOf(const fz_stext_char& character)
{
    return static_cast<uint>(validCharacter(character.c));
}

bool isBlank(const fz_stext_char& character)
{
    return QChar::isSpace(codeOf(character));
}

bool hasWidth(const fz_stext_char& character)
{
    return character.quad.lr.x != character.quad.ll.x || character.quad.lr.y != character.quad.ll.y;
}

/// Whether \p character begins where \p before ends, in its font and size.
bool followsOn(const fz_stext_char& character, const fz_stext_char& before)
{
    constexpr float kSamePlace = 0.01F; // A part of the size.
    const fz_point end = before.quad.lr;
    const fz_point start = character.quad.ll;
    return character.font == before.font && character.size == before.size
           && std::hypot(start.x - end.x, start.y - end.y) <= kSamePlace * character.size;
}

/// Whether \p character is a blank that MuPDF put into a gap, where the contents draw none: one with width that
/// follows, but not on from, the text right before it (\p before, null when that is no text). MuPDF fills a gap before
/// a dot drawn as a glyph of no width beside a label with such a blank, in the dot's font and size. It puts none first
/// in a piece of a line (\p isFirst), which begins at the start of its line or at a letter.
bool fillsAGap(const fz_stext_char& character, const fz_stext_char* before, bool isFirst)
{
    return isBlank(character) && hasWidth(character) && !isFirst && !(before && followsOn(character, *before));
}

/// The characters from \p first up to \p end that are text, where a piece begins at the start of its line or at a
/// letter. A glyph that moves the pen on by nothing, such as the vertex of a graph drawn as a dot, is no text, even
/// beside letters; unless it is a mark that sits on the letter before it, as an accent may, or a further letter of the
/// glyph before it. MuPDF gives a ligature such as "ffi", or a word that a font draws as one glyph, as its letters, the
/// first with the glyph's width and each further one with none, where the one before it ends, in its font and size;
/// blanks among them too. Only a piece of a line whose glyphs all have no width is no text at all.
std::vector<const fz_stext_char*> textIn(const fz_stext_char* first, const fz_stext_char* end)
{
    std::vector<const fz_stext_char*> text;
    const fz_stext_char* before = nullptr; ///< The character right before, when that is text.
    const fz_stext_char* glyph = nullptr;  ///< The same, when a character of no width may be a further letter of it.
    for (const fz_stext_char* character = first; character != end; character = character->next) {
        const bool isText =
            hasWidth(*character) || QChar::isMark(codeOf(*character)) || (glyph && followsOn(*character, *glyph));
        if (isText)
            text.push_back(character);
        glyph = isText && !fillsAGap(*character, before, character == first) ? character : nullptr;
        before = isText ? character : nullptr;
    }
    return text;
}

/// One of the characters in the font, size and colour that most of \p inked share, which a line's few letters in
/// another, such as a formula's or a note's mark, do not outweigh.
const fz_stext_char& mostCommonOf(const std::vector<const fz_stext_char*>& inked)
{
    std::map<std::tuple<const fz_font*, float, int>, int> counts;
    const fz_stext_char* common = inked.front();
    int most = 0;
    for (const fz_stext_char* character : inked) {
        const int count = ++counts[{character->font, character->size, character->color}];
        if (count > most) {
            common = character;
            most = count;
        }
    }
    return *common;
}

/// The text of \p characters, whose baseline lies at \p baseline in the space that \p fromView maps to. A mark that is
/// set smaller and raised, such as a note's, is given in its raised form.
QString textOf(const std::vector<const fz_stext_char*>& characters, const fz_stext_char& common, fz_matrix fromView,
               float baseline)
{
    // These are parts of the size of the text.
    constexpr float kLargestMark = 0.85F;
    constexpr float kLeastRise = 0.2F;
    std::wstring text;
    for (const fz_stext_char* character : characters) {
        const uint code = codeOf(*character);
        const float rise = baseline - fz_transform_point(character->origin, fromView).y;
        const bool isMark = character->size < kLargestMark * common.size && rise > kLeastRise * common.size;
        text += static_cast<wchar_t>(isMark ? raisedFormOf(code) : code);
    }
    return QString::fromStdWString(text).trimmed();
}

/// A block of the characters of \p line that are \p text; without text when they are blank or have no width, or when
/// MuPDF can read none of them, as it cannot the symbols of a formula in a font that names none: a translation of them
/// could only draw U+FFFD in their place.
TextBlock blockOf(const Engine& engine, const fz_stext_line& line, const std::vector<const fz_stext_char*>& text)
{
    TextBlock block;
    std::vector<const fz_stext_char*> inked;
    fz_rect inView = fz_empty_rect;
    for (auto character = text.begin(); character != text.end(); ++character) {
        // Blanks take no room in the box: MuPDF may put one between a dot and a letter. A glyph's letters may begin
        // with one, which then holds the glyph's width.
        const auto next = std::next(character);
        const bool beginsGlyph = next != text.end() && !hasWidth(**next) && followsOn(**next, **character);
        if (!isBlank(**character) || beginsGlyph) {
            inView = fz_union_rect(inView, fz_rect_from_quad((*character)->quad));
            inked.push_back(*character);
        }
    }
    const auto isRead = [](const fz_stext_char* character) {
        return codeOf(*character) != QChar::ReplacementCharacter;
    };
    if (std::none_of(inked.begin(), inked.end(), [](const fz_stext_char* character) { return hasWidth(*character); })
        || std::none_of(inked.begin(), inked.end(), isRead))
        return block;

    const fz_stext_char& common = mostCommonOf(inked);
    block.style = styleOf(engine, common);
    block.toView = {line.dir.x, line.dir.y, -line.dir.y, line.dir.x, 0, 0};

    for (const fz_stext_char* character : text)
        block.glyphs.push_back({character->origin, character->c, character->size});
    const fz_matrix fromView = fz_invert_matrix(block.toView);
    for (const fz_stext_char* character : inked) {
        const fz_rect box = fz_rect_from_quad(fz_transform_quad(character->quad, fromView));
        block.baselines.x0 = std::min(block.baselines.x0, box.x0);
        block.baselines.x1 = std::max(block.baselines.x1, box.x1);
    }
    block.baselines.y0 = block.baselines.y1 = fz_transform_point(common.origin, fromView).y;
    block.text = textOf(text, common, fromView, block.baselines.y0);

    // In the block's space y grows downwards, so the ascent lies below the baseline's y.
    const float size = block.style.size;
    const fz_rect leastBox{block.baselines.x0, block.baselines.y0 - kLeastAscent * size, block.baselines.x1,
                           block.baselines.y0 + kLeastDescent * size};
    block.lines = {fz_union_rect(inView, fz_transform_rect(leastBox, block.toView))};
    return block;
}

/// Where the next piece of \p line begins, after \p first: past more blanks than words have between them, such as
/// keep a form's fields apart, or past a gap wider than any between words. A blank of no width where the character
/// before it ends is a further letter of that one's glyph: it keeps nothing apart. Null when the line ends first.
const fz_stext_char* nextPieceOf(const fz_stext_line& line, const fz_stext_char* first)
{
    constexpr int kMostBlanksBetweenWords = 2;
    const auto along = [&line](fz_point point) { return point.x * line.dir.x + point.y * line.dir.y; };
    int blanks = 0;
    const fz_stext_char* lastInked = nullptr;
    const fz_stext_char* before = nullptr;
    for (const fz_stext_char* character = first; character; before = character, character = character->next) {
        if (isBlank(*character)) {
            const bool isLetterOfAGlyph = before && !hasWidth(*character) && followsOn(*character, *before);
            blanks += isLetterOfAGlyph ? 0 : 1;
            continue;
        }
        const bool isApart =
            lastInked
            && (blanks > kMostBlanksBetweenWords
                || along(character->quad.ll) - along(lastInked->quad.lr) > kWidestWordGap * character->size);
        if (isApart)
            return character;
        lastInked = character;
        blanks = 0;
    }
    return nullptr;
}

/// Whether \p other lies above (\p side -1) or below (1) \p line, which reaches to \p end, on one of the two lines
/// next to it.
bool isBeside(const TextBlock& line, float end, const TextBlock& other, int side)
{
    const float step = static_cast<float>(side) * (other.baselines.y0 - line.baselines.y0);
    const float size = line.style.size;
    return isAlong(line, other) && step > size / 2 && step < kFarthest * size && other.baselines.x1 > line.baselines.x0
           && other.baselines.x0 < end;
}

bool isOnTheSameLine(const TextBlock& line, const TextBlock& piece)
{
    const float size = line.style.size;
    return isAlong(line, piece) && std::abs(piece.baselines.y0 - line.baselines.y0) <= kSameBaseline * size
           && std::abs(piece.style.size - size) <= kSizeTolerance * size;
}

bool isWideGap(const TextBlock& line, const TextBlock& piece)
{
    return piece.baselines.x0 - line.baselines.x1 > kWidestWordGap * line.style.size;
}

/// Which of \p pieces have a gap wider than any between words beside them on their line.
std::vector<bool> besideWideGaps(const std::vector<TextBlock>& pieces)
{
    std::vector<bool> beside(pieces.size());
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        if (isOnTheSameLine(pieces[i - 1], pieces[i]) && isWideGap(pieces[i - 1], pieces[i]))
            beside[i - 1] = beside[i] = true;
    }
    return beside;
}

/// MuPDF's lines, with a way to find those near each other.
struct Pieces {
    std::vector<TextBlock> pieces; ///< Before the others, which are made of them.
    KeyIndex byBaseline{pieces, [](const TextBlock& piece) { return piece.baselines.y0; }};
    std::vector<bool> besideWideGap = besideWideGaps(pieces);
};

/// Whether the line next to \p line, which reaches to \p end, on \p side, one step of a paragraph's lines away, ends
/// where it does and starts before \p x.
bool spansFrom(const Pieces& all, const TextBlock& line, float end, int side, float x)
{
    const float size = line.style.size;
    const float baseline = line.baselines.y0;
    const auto visitBeside = [&](float low, float high, auto&& visit) {
        all.byBaseline.findIn(low, high, [&](std::size_t index) {
            if (isBeside(line, end, all.pieces[index], side))
                visit(all.pieces[index]);
            return false;
        });
    };
    float nearest = std::numeric_limits<float>::infinity();
    visitBeside(baseline - kWidestLineStep * size, baseline + kWidestLineStep * size,
                [&](const TextBlock& other) { nearest = std::min(nearest, std::abs(other.baselines.y0 - baseline)); });
    if (std::isinf(nearest))
        return false;
    const float next = baseline + static_cast<float>(side) * nearest;
    bool endsAlike = false;
    float reach = std::numeric_limits<float>::infinity();
    visitBeside(next - kSameBaseline * size, next + kSameBaseline * size, [&](const TextBlock& other) {
        endsAlike = endsAlike || std::abs(other.baselines.x1 - end) < kJustifiedTolerance * size;
        reach = std::min(reach, other.baselines.x0);
    });
    return endsAlike && reach < x;
}

/// Whether the piece \p next goes on \p line across a gap between two words. Justified lines end where those above or
/// below them do, and these reach into the gaps. A gutter between columns, or the space between a form's labels or a
/// table's cells, is free of text there, or the next piece starts where those lines start one too. A gap wider
/// than any between words is one that a narrow column stretched, between single words, when the justified line next to
/// it reaches from before it, and no line near holds such a gap too, as the rows of a table would.
bool goesOn(const Pieces& all, const TextBlock& line, std::size_t next)
{
    const std::vector<TextBlock>& pieces = all.pieces;
    const TextBlock& piece = pieces[next];
    const float size = line.style.size;
    const float start = line.baselines.x1 + kEdgeTolerance * size;
    const float end = piece.baselines.x0 - kEdgeTolerance * size;
    if (!isOnTheSameLine(line, piece) || end < start)
        return false;
    std::size_t last = next;
    while (last + 1 < pieces.size() && isOnTheSameLine(line, pieces[last + 1]))
        ++last;
    const float lineEnd = pieces[last].baselines.x1;

    bool isBridged = false;
    bool isJustified = false;
    bool isNearWideGaps = false;
    bool startsColumn = true;
    for (const int side : {-1, 1}) {
        bool hasLine = false;
        bool isAligned = false;
        const float baseline = line.baselines.y0;
        all.byBaseline.findIn(baseline - kFarthest * size, baseline + kFarthest * size, [&](std::size_t index) {
            const TextBlock& other = pieces[index];
            if (isBeside(line, lineEnd, other, side)) {
                hasLine = true;
                isBridged = isBridged || (other.baselines.x0 < end && other.baselines.x1 > start);
                isJustified = isJustified || std::abs(other.baselines.x1 - lineEnd) < kJustifiedTolerance * size;
                isNearWideGaps = isNearWideGaps || all.besideWideGap[index];
                isAligned = isAligned || std::abs(other.baselines.x0 - piece.baselines.x0) < kEdgeTolerance * size;
            }
            return false;
        });
        startsColumn = startsColumn && (isAligned || !hasLine);
    }
    if (!isBridged || !isJustified || startsColumn)
        return false;
    if (!isWideGap(line, piece))
        return true;
    const auto isWord = [](const TextBlock& words) { return !words.text.contains(' '); };
    return !isNearWideGaps && isWord(pieces[next - 1]) && isWord(piece)
           && (spansFrom(all, line, lineEnd, -1, start) || spansFrom(all, line, lineEnd, 1, start));
}

/// Whether the character belongs to a script that puts no space between words, or is one of its punctuation marks.
bool isWrittenWithoutSpaces(char32_t character)
{
    constexpr std::pair<char32_t, char32_t> kPunctuation[] = {{0x3000, 0x303F}, {0xFF00, 0xFFEF}};
    for (const auto& [first, last] : kPunctuation) {
        if (character >= first && character <= last)
            return true;
    }
    switch (QChar::script(character)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Khmer:
    case QChar::Script_Myanmar:
        return true;
    default:
        return false;
    }
}

/// Joins two pieces of one line.
void extend(TextBlock& line, const TextBlock& piece)
{
    if (piece.text.size() > line.text.size())
        line.style = piece.style;
    appendText(line.text, piece.text);
    line.lines.front() = fz_union_rect(line.lines.front(), piece.lines.front());
    line.baselines.x1 = piece.baselines.x1;
    line.glyphs.insert(line.glyphs.end(), piece.glyphs.begin(), piece.glyphs.end());
}

/// MuPDF's lines, cut where they hold wide gaps. MuPDF cuts at smaller gaps of its own.
std::vector<TextBlock> piecesOf(const Page& page)
{
    std::vector<TextBlock> pieces;
    const Ref<fz_stext_page> text = structuredText(page, FZ_STEXT_MEDIABOX_CLIP);
    for (const fz_stext_block* block = text->first_block; block; block = block->next) {
        if (block->type != FZ_STEXT_BLOCK_TEXT)
            continue;
        for (const fz_stext_line* line = block->u.t.first_line; line; line = line->next) {
            for (const fz_stext_char* first = line->first_char; first;) {
                const fz_stext_char* end = nextPieceOf(*line, first);
                if (TextBlock found = blockOf(page.engine(), *line, textIn(first, end)); !found.text.isEmpty())
                    pieces.push_back(std::move(found));
                first = end;
            }
        }
    }
    return pieces;
}

} // namespace

bool isAlong(const TextBlock& block, const TextBlock& line)
{
    constexpr float kSameDirection = 0.999F;
    return block.toView.a * line.toView.a + block.toView.b * line.toView.b >= kSameDirection;
}

void appendText(QString& text, const QString& next)
{
    // A line break in Chinese or Japanese text is no gap between words.
    const bool spaced =
        !isWrittenWithoutSpaces(lastCharacterOf(text)) && !isWrittenWithoutSpaces(firstCharacterOf(next));
    text += spaced ? ' ' + next : next;
}

std::vector<TextBlock> findLines(const Page& page)
{
    const Pieces pieces{piecesOf(page)};
    std::vector<TextBlock> lines;
    for (std::size_t i = 0; i < pieces.pieces.size(); ++i) {
        if (!lines.empty() && goesOn(pieces, lines.back(), i))
            extend(lines.back(), pieces.pieces[i]);
        else
            lines.push_back(pieces.pieces[i]);
    }
    return lines;
}

} // namespace devhost::pdf
