/*
 * Flattens MuPDF's structured text into one string and a parallel list of boxes, which text() and
 * rangesIn() then read by index. Each character or line end adds to both, so they must stay
 * equally long.
 */
#include "devhost/pdf/page_text.h"

#include "devhost/pdf/engine.h"
#include "devhost/pdf/page.h"
#include "devhost/pdf/structured_text.h"

namespace devhost::pdf {
namespace {

constexpr wchar_t kLineEnd = L'\n';

} // namespace

PageText::PageText(const Page& page)
{
    const Ref<fz_stext_page> text = attempt([&page] { return structuredText(page); });
    // The quads are in view space, so the inverse of the view matrix takes them back to page
    // space.
    const fz_matrix toPage = fz_invert_matrix(toNative(page.viewMatrix()));
    for (const fz_stext_block* block = text ? text->first_block : nullptr; block; block = block->next) {
        if (block->type != FZ_STEXT_BLOCK_TEXT)
            continue;
        for (const fz_stext_line* line = block->u.t.first_line; line; line = line->next) {
            Rect box;
            for (const fz_stext_char* character = line->first_char; character; character = character->next) {
                box = toRect(fz_transform_rect(fz_rect_from_quad(character->quad), toPage));
                m_characters.push_back(validCharacter(character->c));
                m_boxes.push_back(box);
            }
            m_characters.push_back(kLineEnd);
            m_boxes.push_back({box.right, box.bottom, box.right, box.top});
        }
    }
}

std::wstring PageText::text(int start, int count) const
{
    // Keeps substr() from throwing on a start past the end; it cuts a long count itself, so 3 and
    // 10 on five characters give two.
    if (start < 0 || start >= this->count())
        return {};
    return m_characters.substr(static_cast<std::size_t>(start),
                               count < 0 ? std::wstring::npos : static_cast<std::size_t>(count));
}

std::vector<PageText::Range> PageText::rangesIn(Rect area) const
{
    area = normalized(area);
    std::vector<Range> ranges;
    bool isInRun = false;
    for (int i = 0; i < count(); ++i) {
        // Skipped without ending the run: if b and c of "ab\ncd" are inside, the result is one
        // range, start 1 and count 3, line feed included.
        if (m_characters[static_cast<std::size_t>(i)] == kLineEnd)
            continue;
        const bool isInside = holdsCentreOf(area, box(i));
        if (isInside && !isInRun)
            ranges.push_back({i, 0});
        if (isInside)
            ranges.back().count = i + 1 - ranges.back().start;
        isInRun = isInside;
    }
    return ranges;
}

} // namespace devhost::pdf
