/*
 * Draws characters as Type 3 glyph streams and sorts them into fonts that a page can name. The
 * store traces a character once for each built-in font and keeps the result, which pages then
 * share. For one page, each glyph gets a font name and a one-byte code on first use, and the font
 * dictionaries are built from those lists at the end. A code handed out after that would point to
 * a glyph that the written font lacks.
 */
#include "devhost/pdf/enhancer/glyphs.h"

#include "devhost/pdf/document.h"
#include "devhost/pdf/enhancer/raised_marks.h"
#include "devhost/pdf/streams.h"

#include <cmath>

namespace devhost::pdf {
namespace {

constexpr float kUnitsPerEm = 1000;
/// Readers give the codes up to the blank's a meaning of their own, and one list of a CMap holds 100 entries at most.
constexpr int kFirstCode = 33;
// With codes from 33, a full font ends at 132, which still fits one byte and two hexadecimal
// digits.
constexpr std::size_t kGlyphsPerFont = 100;

const char* fontNameOf(const TextStyle& style)
{
    // The flags serve as indices: serif and bold but not italic is [1][1][0], Times-Bold. Size and
    // colour play no part, so styles that differ only in these share their glyphs.
    static constexpr const char* kNames[2][2][2] = {
        {{"Helvetica", "Helvetica-Oblique"}, {"Helvetica-Bold", "Helvetica-BoldOblique"}},
        {{"Times-Roman", "Times-Italic"}, {"Times-Bold", "Times-BoldItalic"}},
    };
    return kNames[style.serif][style.bold][style.italic];
}

/// A callback for MuPDF's walk along a path, which writes each step as the operator of that name.
template<char name, typename... Coordinates>
void writeStep(fz_context*, void* operators, Coordinates... coordinates)
{
    attempt([&] { *static_cast<QByteArray*>(operators) += operands({std::round(coordinates)...}) + name + '\n'; });
}

QByteArray unicodeMap(const std::vector<const Glyph*>& glyphs)
{
    QByteArray map = "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
                     "/CMapName /Replacement def /CMapType 2 def\n"
                     "1 begincodespacerange <00> <ff> endcodespacerange\n"
                     + QByteArray::number(static_cast<int>(glyphs.size())) + " beginbfchar\n";
    // Counts in the same order as codeOf() and dictionaryOf(); if one of them changed, copied text
    // would no longer match what is shown.
    int code = kFirstCode;
    for (const Glyph* glyph : glyphs) {
        map += '<' + QByteArray::number(code++, 16) + "> <";
        // The map takes UTF-16, so a character beyond U+FFFF becomes two units: U+1F600 at the
        // first code gives "<21> <d83dde00>".
        for (const QChar unit : QString::fromUcs4(&glyph->character, 1))
            map += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0');
        map += ">\n";
    }
    return map + "endbfchar\nendcmap CMapName currentdict /CMap defineresource pop end end\n";
}

} // namespace

GlyphStore::GlyphStore(Document& document)
    : m_document(document)
{}

const Glyph& GlyphStore::glyph(const TextStyle& style, uint character)
{
    const char* name = fontNameOf(style);
    Face& face = m_faces[QByteArray::fromRawData(name, static_cast<int>(qstrlen(name)))];
    // A font is opened at its first use. If that throws, the face stays without one and the next
    // call tries again.
    if (!face.font)
        face.font = m_document.engine().make(fz_new_base14_font, name);

    auto known = face.glyphs.find(character);
    // Entries of a std::map never move, so the reference stays good as more glyphs come in.
    // PageFonts relies on this, as it tells glyphs apart by their address.
    if (known == face.glyphs.end())
        known = face.glyphs.emplace(character, trace(face.font, character)).first;
    return known->second;
}

Glyph GlyphStore::trace(fz_font* preferred, uint character) const
{
    // A raised form is drawn as its plain character, smaller and raised, in the same font as the letters beside it.
    const uint plain = plainFormOf(character);
    const float scale = plain == character ? kUnitsPerEm : kRaisedSize * kUnitsPerEm;
    // The shift applies before the scaling, which would shrink it. Dividing by kRaisedSize makes
    // up for that, so the rise ends as kRaisedRise * kUnitsPerEm.
    const fz_matrix placement =
        fz_pre_translate(fz_scale(scale, scale), 0, plain == character ? 0 : kRaisedRise / kRaisedSize);

    const Engine& engine = m_document.engine();
    fz_font* font = preferred;
    // This may set the font to a fallback, and the id counts only in that one. The calls below
    // must use it, not the preferred font.
    const int id = engine.call(fz_encode_character_with_fallback, preferred, static_cast<int>(plain), 0, 0, &font);
    const float width = std::round(engine.call(fz_advance_glyph, font, id, 0) * scale);

    QByteArray shape;
    fz_rect box{};
    const Ref<fz_path> path = engine.make(fz_outline_glyph, font, id, placement);
    // The outline of a glyph that the font has not, or of one that has no form, may be a single point.
    const fz_rect bounds = path ? engine.call(fz_bound_path, path, nullptr, fz_identity) : fz_empty_rect;
    if (!fz_is_empty_rect(bounds)) {
        // The callbacks left null are optional: MuPDF then expresses those steps through the ones
        // set here.
        fz_path_walker walker{};
        walker.moveto = writeStep<'m'>;
        walker.lineto = writeStep<'l'>;
        walker.curveto = writeStep<'c'>;
        walker.closepath = writeStep<'h'>;
        engine.call(fz_walk_path, path, &walker, &shape);
        shape += "f\n";
        // Rounding outwards keeps the rounded points inside the box: a left edge at 12.6 gives 12,
        // while its points are written at 13.
        box = fz_rect_from_irect(fz_irect_from_rect(bounds));
    }
    // Written even without a shape, so that a blank still moves the pen on. With d1 the glyph
    // carries no colour and takes that of the text.
    const QByteArray metrics = operands({width, 0, box.x0, box.y0, box.x1, box.y1}) + "d1\n";
    return {character, static_cast<int>(width), addStream(m_document, metrics + shape), !shape.isEmpty()};
}

// Takes no reference of its own to the resources, so the caller has to keep them alive until
// write() is done.
PageFonts::PageFonts(Document& document, pdf_obj* resources)
    : m_document(document)
    , m_resources(resources)
{}

PageFonts::Code PageFonts::codeOf(const Glyph& glyph)
{
    const auto [known, isNew] = m_codes.try_emplace(&glyph);
    if (isNew) {
        if (m_fonts.empty() || m_fonts.back().glyphs.size() == kGlyphsPerFont)
            m_fonts.push_back({unusedName(), {}});
        Font& font = m_fonts.back();
        // The size is read before the glyph is added, so the first gets 33 and the second 34. The
        // 101st glyph of a page starts a new font, at 33 again.
        known->second = {font.name, static_cast<char>(kFirstCode + font.glyphs.size())};
        font.glyphs.push_back(&glyph);
    }
    return known->second;
}

QByteArray PageFonts::unusedName()
{
    QByteArray name;
    // The counter never goes back, because names already given are not among the resources until
    // write(). If these hold New1, the fonts become New2 and New3.
    do
        name = "New" + QByteArray::number(++m_namesTried);
    while (m_document.engine().call(pdf_dict_getp, m_resources, ("Font/" + name).constData()));
    return name;
}

void PageFonts::write() const
{
    for (const Font& font : m_fonts)
        m_document.engine().call(pdf_dict_putp, m_resources, ("Font/" + font.name).constData(), dictionaryOf(font));
}

Ref<pdf_obj> PageFonts::dictionaryOf(const Font& font) const
{
    const Engine& engine = m_document.engine();
    const int count = static_cast<int>(font.glyphs.size());
    Ref<pdf_obj> dictionary = engine.make(pdf_add_new_dict, m_document.native(), 0);
    engine.call(pdf_dict_put, dictionary, PDF_NAME(Type), PDF_NAME(Font));
    engine.call(pdf_dict_put, dictionary, PDF_NAME(Subtype), PDF_NAME(Type3));
    // Undoes the scale of the outlines: a width of 500 at size 12 moves the pen by 6.
    engine.call(pdf_dict_put_matrix, dictionary, PDF_NAME(FontMatrix), fz_scale(1 / kUnitsPerEm, 1 / kUnitsPerEm));
    engine.call(pdf_dict_put_rect, dictionary, PDF_NAME(FontBBox), fz_rect{}); // Each glyph gives its own.
    engine.call(pdf_dict_put_int, dictionary, PDF_NAME(FirstChar), kFirstCode);
    engine.call(pdf_dict_put_int, dictionary, PDF_NAME(LastChar), kFirstCode + count - 1);
    engine.call(pdf_dict_put, dictionary, PDF_NAME(ToUnicode), addStream(m_document, unicodeMap(font.glyphs)));
    engine.call(pdf_dict_put_dict, dictionary, PDF_NAME(Resources), 0);

    // The dictionary owns these four containers; the pointers are borrowed and must not be
    // dropped.
    pdf_obj* outlines = engine.call(pdf_dict_put_dict, dictionary, PDF_NAME(CharProcs), count);
    pdf_obj* widths = engine.call(pdf_dict_put_array, dictionary, PDF_NAME(Widths), count);
    pdf_obj* encoding = engine.call(pdf_dict_put_dict, dictionary, PDF_NAME(Encoding), 1);
    pdf_obj* names = engine.call(pdf_dict_put_array, encoding, PDF_NAME(Differences), count + 1);
    // One number starts the list and the names after it take the codes that follow, hence count +
    // 1 entries: 33, glyph33, glyph34.
    engine.call(pdf_array_push_int, names, kFirstCode);
    int code = kFirstCode;
    for (const Glyph* glyph : font.glyphs) {
        const QByteArray name = "glyph" + QByteArray::number(code++);
        engine.call(pdf_dict_puts, outlines, name.constData(), glyph->outline);
        engine.call(pdf_array_push_name, names, name.constData());
        engine.call(pdf_array_push_int, widths, glyph->width);
    }
    return dictionary;
}

} // namespace devhost::pdf
