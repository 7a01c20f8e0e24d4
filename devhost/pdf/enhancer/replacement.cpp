#include "devhost/pdf/enhancer/replacement.h"

#include "devhost/pdf/document.h"
#include "devhost/pdf/enhancer/key_index.h"
#include "devhost/pdf/enhancer/typesetting.h"
#include "devhost/pdf/objects.h"
#include "devhost/pdf/page.h"
#include "devhost/pdf/streams.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace devhost::pdf {
namespace {

QByteArray fillColor(int rgb)
{
    const QColor color(static_cast<QRgb>(rgb));
    return operands({float(color.redF()), float(color.greenF()), float(color.blueF())}) + "rg\n";
}

QByteArray showLine(const Paragraph::Line& line, float size, fz_matrix blockToPage, PageFonts& fonts)
{
    // In a block's space y grows downwards; in a glyph's, upwards.
    const fz_matrix m = fz_concat({1, 0, 0, -1, line.origin.x, line.origin.y}, blockToPage);
    QByteArray operators = operands({m.a, m.b, m.c, m.d, m.e, m.f}) + "Tm\n";
    for (auto glyph = line.glyphs.begin(); glyph != line.glyphs.end();) {
        const QByteArray font = fonts.codeOf(**glyph).font;
        QByteArray run;
        for (; glyph != line.glyphs.end() && fonts.codeOf(**glyph).font == font; ++glyph)
            run += fonts.codeOf(**glyph).byte;
        operators += '/' + font + ' ' + operands({size}) + "Tf <" + run.toHex() + "> Tj\n";
    }
    return operators;
}

/// MuPDF's filter carries the moves of a text that it removed over into the next text object, unless that sets a
/// matrix.
void beginTextsAtTheOrigin(pdf_processor& filter)
{
    static const auto beginText = filter.op_BT;
    filter.op_BT = [](fz_context* context, pdf_processor* self) {
        beginText(context, self);
        self->op_Tm(context, self, 1, 0, 0, 1, 0, 0);
    };
}

/// The lines whose text is replaced, in the page's view, and the strays among them, which stay.
class ReplacedLines
{
public:
    ReplacedLines(std::vector<fz_rect> lines, std::vector<StrayGlyph> strays, fz_matrix pageToView)
        : m_lines(std::move(lines))
        , m_strays(std::move(strays))
        , m_pageToView(pageToView)
    {}

    /// Whether the glyph that \p glyphToPage places, and that the font reads as \p character, goes with them.
    bool cover(fz_matrix glyphToPage, int character) const
    {
        // The boxes of close lines overlap, but not at half the height of a small letter.
        constexpr fz_point kInsideGlyph{0.05F, 0.3F};
        const fz_matrix glyphToView = fz_concat(glyphToPage, m_pageToView);
        const fz_point point = fz_transform_point(kInsideGlyph, glyphToView);
        const bool isInLine =
            m_lines.findIn(point.y, point.y, [&](std::size_t i) { return fz_is_point_inside_rect(point, m_lines[i]); });
        return isInLine && !isStray({glyphToView.e, glyphToView.f}, character);
    }

private:
    bool isStray(fz_point origin, int character) const
    {
        // A hundredth of a point: the contents and the text place a glyph alike, but for rounding.
        constexpr float kSameOrigin = 0.01F;
        return m_byHeight.findIn(origin.y - kSameOrigin, origin.y + kSameOrigin, [&](std::size_t i) {
            const StrayGlyph& stray = m_strays[i];
            return stray.character == character && std::abs(stray.origin.x - origin.x) <= kSameOrigin;
        });
    }

    RectIndex m_lines;
    std::vector<StrayGlyph> m_strays;
    KeyIndex m_byHeight{m_strays, [](const StrayGlyph& stray) { return stray.origin.y; }};
    fz_matrix m_pageToView;
};

} // namespace

/// A new text as it is set in the place of its block.
struct Replacements::SetText {
    const TextBlock* block;
    Paragraph paragraph;
};

Replacements::Replacements(Page& page)
    : m_page(page)
{}

void Replacements::add(const TextBlock& block, const QString& text)
{
    m_replacements.push_back({block, text});
}

void Replacements::write() const
{
    const std::vector<SetText> texts = setTexts();
    if (texts.empty())
        return;
    const Engine& engine = m_page.engine();
    Document& document = *m_page.document();
    const Ref<pdf_obj> resources = engine.make(pdf_new_dict, document.native(), 0);
    const QByteArray remaining = remainingContents(texts, resources);
    const Ref<pdf_obj> contents = addStream(document, "q\n" + remaining + "\nQ\n" + newContents(texts, resources));

    engine.call(pdf_dict_put, m_page.dictionary()->value, PDF_NAME(Resources), resources);
    engine.call(pdf_dict_put, m_page.dictionary()->value, PDF_NAME(Contents), contents);
}

std::vector<Replacements::SetText> Replacements::setTexts() const
{
    GlyphStore& store = m_page.document()->extra<GlyphStore>();
    std::vector<SetText> texts;
    for (const auto& [block, text] : m_replacements) {
        if (std::optional<Paragraph> paragraph = typeset(text, block, store))
            texts.push_back({&block, std::move(*paragraph)});
    }
    return texts;
}

QByteArray Replacements::remainingContents(const std::vector<SetText>& texts, pdf_obj* usedResources) const
{
    std::vector<fz_rect> lines;
    std::vector<StrayGlyph> strays;
    for (const SetText& text : texts) {
        lines.insert(lines.end(), text.block->lines.begin(), text.block->lines.end());
        strays.insert(strays.end(), text.block->strays.begin(), text.block->strays.end());
    }
    const ReplacedLines replaced(std::move(lines), std::move(strays), toNative(m_page.viewMatrix()));

    pdf_filter_options options{};
    options.opaque = const_cast<ReplacedLines*>(&replaced);
    options.text_filter = [](fz_context*, void* lines, int* characters, int count, fz_matrix glyph, fz_matrix toPage,
                             fz_rect) -> int {
        const int character = count > 0 ? characters[0] : FZ_REPLACEMENT_CHARACTER;
        return static_cast<const ReplacedLines*>(lines)->cover(fz_concat(glyph, toPage), character);
    };
    options.sanitize = true;
    options.instance_forms = true; // Other pages may draw the same form.

    const Engine& engine = m_page.engine();
    constexpr int kNoStructure = -1;
    const Ref<fz_buffer> buffer = engine.make(fz_new_buffer, 0);
    const Ref<pdf_processor> writer = engine.make(pdf_new_buffer_processor, buffer, false);
    const Ref<pdf_processor> filter =
        engine.make(pdf_new_filter_processor, m_page.document()->native(), writer, m_page.resources(), usedResources,
                    kNoStructure, fz_identity, &options);
    beginTextsAtTheOrigin(*filter);
    m_page.processContents(filter);
    engine.call(pdf_close_processor, writer);
    return bytesOf(*buffer);
}

QByteArray Replacements::newContents(const std::vector<SetText>& texts, pdf_obj* resources) const
{
    const fz_matrix viewToPage = fz_invert_matrix(toNative(m_page.viewMatrix()));
    PageFonts fonts(*m_page.document(), resources);
    QByteArray operators;
    for (const auto& [block, paragraph] : texts) {
        operators += "BT\n" + fillColor(block->style.color);
        for (const Paragraph::Line& line : paragraph.lines)
            operators += showLine(line, paragraph.size, fz_concat(block->toView, viewToPage), fonts);
        operators += "ET\n";
    }
    fonts.write();
    return operators;
}

} // namespace devhost::pdf
