#include "devhost/pdf/content/text_lines.h"

#include "devhost/pdf/page.h"
#include "devhost/pdf/structured_text.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <utility>

namespace devhost::pdf {
namespace {

constexpr quint32 kDotlessI = 0x131;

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

/// The combining form of an accent that stands alone, or zero.
quint32 combiningFormOf(quint32 code)
{
    constexpr std::pair<quint32, quint32> kAccents[] = {
        {0x060, 0x300}, {0x0A8, 0x308}, {0x0AF, 0x304}, {0x0B4, 0x301}, {0x0B8, 0x327}, {0x2C6, 0x302},
        {0x2C7, 0x30C}, {0x2D8, 0x306}, {0x2D9, 0x307}, {0x2DA, 0x30A}, {0x2DC, 0x303}, {0x2DD, 0x30B},
    };
    if (code < 0x80 && code != '`')
        return 0;
    const auto found = std::find_if(std::begin(kAccents), std::end(kAccents),
                                    [code](const auto& accent) { return accent.first == code; });
    return found != std::end(kAccents) ? found->second : 0;
}

/// Older typesetters draw "ö" as an accent and then a letter in the same place, which would break the word.
void appendCharacter(TextLine& line, quint32 code, Rect box)
{
    const quint32 accent = line.items.empty() ? 0 : combiningFormOf(line.items.back().code);
    if (!accent || !QChar::isLetter(code) || !holdsCentreOf(box, line.characterBoxes.back())) {
        line.items.push_back({code});
        line.characterBoxes.push_back(box);
        return;
    }

    line.items.pop_back();
    line.characterBoxes.pop_back();
    const uint parts[] = {code == kDotlessI ? 'i' : code, accent};
    for (const uint composed : QString::fromUcs4(parts, 2).normalized(QString::NormalizationForm_C).toUcs4()) {
        line.items.push_back({composed});
        line.characterBoxes.push_back(box);
    }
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
        const Rect box = toRect(fz_transform_rect(fz_rect_from_quad(character->quad), m_toPage));
        appendCharacter(text, static_cast<quint32>(validCharacter(character->c)), box);
    }
    object.box = withArea(toRect(fz_transform_rect(line.bbox, m_toPage)), text.size);
    return object;
}

} // namespace devhost::pdf
