/*
 * Rewrites a page's contents so that chosen blocks show new texts. Each text is typeset first; the
 * old contents then pass through MuPDF's filter, which drops the glyphs of the blocks whose texts
 * could be set, and operators that draw the new lines follow them. Both steps enter what they use
 * in one new resource dictionary. The page's dictionary is changed last, so an error in the steps
 * before leaves it as it was.
 */
#include "devhost/pdf/enhancer/replacement.h"

#include "devhost/pdf/document.h"
#include "devhost/pdf/enhancer/replaced_glyphs.h"
#include "devhost/pdf/enhancer/text_starts.h"
#include "devhost/pdf/enhancer/typesetting.h"
#include "devhost/pdf/objects.h"
#include "devhost/pdf/page.h"
#include "devhost/pdf/streams.h"

#include <QColor>

namespace devhost::pdf {
namespace {

// Drops any alpha and scales each channel to the range 0 to 1: 0xFF0000 gives 1 0 0.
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
        // A code has meaning only within its font, so each run of one font gets its own Tf and Tj:
        // fonts A, A, B make two runs.
        const QByteArray font = fonts.codeOf(**glyph).font;
        QByteArray run;
        for (; glyph != line.glyphs.end() && fonts.codeOf(**glyph).font == font; ++glyph)
            run += fonts.codeOf(**glyph).byte;
        operators += '/' + font + ' ' + operands({size}) + "Tf <" + run.toHex() + "> Tj\n";
    }
    return operators;
}

} // namespace

/// A new text as it is set in the place of its block.
struct Replacements::SetText {
    // Points into m_replacements, so it holds only until the next add().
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
    // The q and Q undo whatever matrix, colour or clip the old contents leave set, so the new text
    // starts from plain page space.
    const Ref<pdf_obj> contents = addStream(document, "q\n" + remaining + "\nQ\n" + newContents(texts, resources));

    engine.call(pdf_dict_put, m_page.dictionary()->value, PDF_NAME(Resources), resources);
    engine.call(pdf_dict_put, m_page.dictionary()->value, PDF_NAME(Contents), contents);
}

std::vector<Replacements::SetText> Replacements::setTexts() const
{
    GlyphStore& store = m_page.document()->extra<GlyphStore>();
    std::vector<SetText> texts;
    for (const auto& [block, text] : m_replacements) {
        // A block that cannot be set is left out here, and so its old glyphs are not removed
        // either.
        if (std::optional<Paragraph> paragraph = typeset(text, block, store))
            texts.push_back({&block, std::move(*paragraph)});
    }
    return texts;
}

QByteArray Replacements::remainingContents(const std::vector<SetText>& texts, pdf_obj* usedResources) const
{
    std::vector<PlacedGlyph> glyphs;
    for (const SetText& text : texts)
        glyphs.insert(glyphs.end(), text.block->glyphs.begin(), text.block->glyphs.end());
    // The blocks' glyphs are placed in the view but the filter reports page space, hence the
    // matrix.
    ReplacedGlyphs replaced(std::move(glyphs), toNative(m_page.viewMatrix()));

    pdf_filter_options options{};
    options.opaque = &replaced;
    options.text_filter = [](fz_context*, void* glyphs, int* characters, int count, fz_matrix glyph, fz_matrix toPage,
                             fz_rect) -> int {
        // One glyph may stand for several characters or none; the first is compared. A result
        // other than 0 removes the glyph.
        const int character = count > 0 ? characters[0] : FZ_REPLACEMENT_CHARACTER;
        return static_cast<ReplacedGlyphs*>(glyphs)->cover(fz_concat(glyph, toPage), character);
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
    const TextStarts starts(*m_page.document(), *filter);
    m_page.processContents(filter);
    // Ends the writer's output, so it must come before the buffer is read.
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
    // Must follow the loop, in which showLine() asks for the code of each glyph.
    fonts.write();
    return operators;
}

} // namespace devhost::pdf
