#include "devhost/pdf/content/text_lines.h"

#include "devhost/pdf/page.h"
#include "devhost/pdf/structured_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace devhost::pdf {
namespace {

_t_ZPD_Font theFont;

/// The size that most of the line's characters have, if any does, to a tenth of a point.
float prevailingSize(const fz_stext_line& line)
{
    float size = 0;
    int lead = 0;
    for (const fz_stext_char* character = line.first_char; character; character = character->next) {
        if (lead == 0)
            size = character->size;
        lead += character->size == size ? 1 : -1;
    }
    return std::isfinite(size) ? std::round(size * 10) / 10 : 0;
}

/// Some fonts claim no height, or no width. The plug-in would drop their text.
Rect withArea(Rect box, float fontSize)
{
    const float margin = isEmpty(box) ? std::max(fontSize / 2, 1.0F) : 0;
    return {box.left - margin, box.bottom - margin, box.right + margin, box.top + margin};
}

} // namespace

TextLines::TextLines(const Page& page)
    : m_page(page)
    , m_toPage(fz_invert_matrix(toNative(page.viewMatrix())))
{}

void TextLines::add(const fz_text* text, fz_matrix matrix)
{
    const Engine& engine = m_page.engine();
    if (!m_device) {
        m_text = engine.make(fz_new_stext_page, fz_infinite_rect);
        m_device = engine.make(fz_new_stext_device, m_text, nullptr);
    }
    engine.call(fz_ignore_text, m_device, text, matrix); // Read like any other, but without a colour.
}

void TextLines::moveLinesTo(PageObjects& objects)
{
    if (!m_device)
        return;
    const Ref<fz_stext_page> text = std::move(m_text);
    const Ref<fz_device> device = std::move(m_device);
    m_page.engine().call(fz_close_device, device);

    for (const fz_stext_block* block = text->first_block; block; block = block->next) {
        bool opensBlock = true;
        for (const fz_stext_line* line = block->u.t.first_line; line; line = line->next) {
            _t_ZPD_PageObject object = objectOf(*line);
            if (object.text.items.empty() || isEmpty(intersected(object.box, m_page.box())))
                continue;
            object.text.opensBlock = std::exchange(opensBlock, false);
            objects.push_back(std::move(object));
        }
    }
}

_t_ZPD_PageObject TextLines::objectOf(const fz_stext_line& line) const
{
    const fz_stext_char* first = line.first_char;
    while (first && first->c == ' ')
        first = first->next;
    std::size_t length = 0;
    for (const fz_stext_char* character = first; character; character = character->next)
        ++length;

    _t_ZPD_PageObject object;
    object.type = sdk::PageObjectType::Text;
    TextLine& text = object.text;
    text.font = &theFont;
    text.size = prevailingSize(line);
    text.items.reserve(length);
    text.characterBoxes.reserve(length);
    for (const fz_stext_char* character = first; character; character = character->next) {
        text.items.push_back({static_cast<quint32>(validCharacter(character->c))});
        text.characterBoxes.push_back(toRect(fz_transform_rect(fz_rect_from_quad(character->quad), m_toPage)));
    }
    object.box = withArea(toRect(fz_transform_rect(line.bbox, m_toPage)), text.size);
    return object;
}

} // namespace devhost::pdf
