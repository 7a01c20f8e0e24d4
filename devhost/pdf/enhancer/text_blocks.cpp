#include "devhost/pdf/enhancer/text_blocks.h"

#include "devhost/pdf/enhancer/key_index.h"
#include "devhost/pdf/enhancer/lines.h"
#include "devhost/pdf/line_ends.h"

#include <algorithm>
#include <cmath>

namespace devhost::pdf {
namespace {

/// These are parts of the size of the text.
constexpr float kLineStepTolerance = 0.2F;
constexpr float kIndent = 0.5F;
constexpr float kLongestWord = 10;

bool startsListItem(const TextBlock& line)
{
    return QStringView(u"•◦▪●‣∙").contains(line.text.front());
}

/// Whether \p line goes on where \p last, the last line of the block, left off. MuPDF's own blocks are no help: they
/// part widely spaced lines, and join headings, lists and the rows of tables.
bool continues(const TextBlock& block, const fz_rect& last, const TextBlock& line)
{
    const float size = block.style.size;
    if (!isAlong(block, line) || std::abs(line.style.size - size) > kSizeTolerance * size || startsListItem(line))
        return false;

    const fz_rect& next = line.baselines;
    const float step = next.y0 - last.y0;
    const bool isBelow = step > size / 2 && step < kWidestLineStep * size && next.x0 < last.x1 && next.x1 > last.x0;
    const bool lastIsFull = last.x1 > std::max(block.baselines.x1, next.x1) - kLongestWord * size;
    // An indented line begins a paragraph, also after a paragraph's last line at the top of a column.
    if (!isBelow || !lastIsFull || next.x0 > last.x0 + kIndent * size)
        return false;
    if (block.lines.size() == 1)
        return true;

    const float usualStep = (last.y0 - block.baselines.y0) / static_cast<float>(block.lines.size() - 1);
    return step < usualStep + kLineStepTolerance * size;
}

/// Appends the next line of a paragraph to \p text, with a blank between them unless a hyphen joins them.
void appendLine(QString& text, const QString& next)
{
    if (!joinHyphenated(text, next))
        appendText(text, next);
}

void append(TextBlock& block, const TextBlock& line)
{
    appendLine(block.text, line.text);
    block.lines.push_back(line.lines.front());
    block.glyphs.insert(block.glyphs.end(), line.glyphs.begin(), line.glyphs.end());
    block.baselines = {std::min(block.baselines.x0, line.baselines.x0), block.baselines.y0,
                       std::max(block.baselines.x1, line.baselines.x1), line.baselines.y1};
}

/// A paragraph that took such a line in would reach over its neighbour.
bool hasNeighbour(const std::vector<TextBlock>& lines, std::size_t index)
{
    return index + 1 < lines.size()
           && std::abs(lines[index + 1].baselines.y0 - lines[index].baselines.y0) < lines[index].style.size / 2;
}

/// Where a line's letters surely are, in the page's view; the place of its new text is the union of these.
fz_rect coreOf(const TextBlock& line)
{
    const float size = line.style.size;
    const fz_rect& baseline = line.baselines;
    return fz_transform_rect(
        {baseline.x0, baseline.y0 - kLeastAscent * size, baseline.x1, baseline.y0 + kLeastDescent * size}, line.toView);
}

/// The cores of a page's lines, with a way to find those in a place.
class Cores
{
public:
    explicit Cores(const std::vector<TextBlock>& lines)
        : m_cores(coresOf(lines))
    {}

    /// Whether \p area meets the core of a line outside those from \p first to \p last.
    bool meetOthers(fz_rect area, std::size_t first, std::size_t last) const
    {
        return m_cores.findIn(area.y0, area.y1, [&](std::size_t i) {
            return (i < first || i > last) && !fz_is_empty_rect(fz_intersect_rect(area, m_cores[i]));
        });
    }

    /// Whether \p grown meets the core of a line outside those from \p first to \p last, given that \p area, which it
    /// holds, meets none. Only what it adds is looked at, so that a long paragraph costs no more for each of its lines.
    bool meetOthersBeyond(fz_rect area, fz_rect grown, std::size_t first, std::size_t last) const
    {
        const fz_rect added[] = {
            {grown.x0, grown.y0, grown.x1, area.y0},
            {grown.x0, area.y1, grown.x1, grown.y1},
            {grown.x0, area.y0, area.x0, area.y1},
            {area.x1, area.y0, grown.x1, area.y1},
        };
        return std::any_of(std::begin(added), std::end(added), [&](const fz_rect& strip) {
            return !fz_is_empty_rect(strip) && meetOthers(strip, first, last);
        });
    }

    const fz_rect& operator[](std::size_t index) const { return m_cores[index]; }

private:
    static std::vector<fz_rect> coresOf(const std::vector<TextBlock>& lines)
    {
        std::vector<fz_rect> cores(lines.size());
        std::transform(lines.begin(), lines.end(), cores.begin(), coreOf);
        return cores;
    }

    RectIndex m_cores;
};

} // namespace

std::vector<TextBlock> findTextBlocks(const Page& page)
{
    const std::vector<TextBlock> lines = findLines(page);
    const Cores cores(lines);

    // The new texts are set inside the union of their lines' cores, so no two of these may meet.
    std::vector<TextBlock> blocks;
    std::size_t first = 0;
    fz_rect area = fz_empty_rect;
    bool isCrowded = false; ///< The block's first line meets another, so that the block can take no more.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const fz_rect grown = fz_union_rect(area, cores[i]);
        if (i > 0 && !isCrowded && continues(blocks.back(), lines[i - 1].baselines, lines[i]) && !hasNeighbour(lines, i)
            && !cores.meetOthersBeyond(area, grown, first, i)) {
            append(blocks.back(), lines[i]);
            area = grown;
        } else {
            blocks.push_back(lines[i]);
            first = i;
            area = cores[i];
            isCrowded = cores.meetOthers(area, i, i);
        }
    }
    return blocks;
}

} // namespace devhost::pdf
