#pragma once

/// \file
/// New text is set in Type 3 fonts, made of the outlines of MuPDF's built-in fonts. So any script can be set, and a
/// file carries only the glyphs that it shows. Text is not shaped. All of this throws Error.

#include "devhost/pdf/enhancer/text_blocks.h"

#include <QByteArray>

#include <map>
#include <vector>

namespace devhost::pdf {

struct Glyph {
    uint character = 0;
    int width = 0;        ///< In thousandths of the size.
    Ref<pdf_obj> outline; ///< The stream that draws it.
    /// Whether its shape leaves any ink. None does for a character that no font here has, or that has no form.
    bool isInked = false;
};

/// The glyphs that the pages of one document share.
class GlyphStore
{
public:
    explicit GlyphStore(Document& document);

    /// Valid for as long as the store is.
    const Glyph& glyph(const TextStyle& style, uint character);

private:
    struct Face {
        Ref<fz_font> font;
        std::map<uint, Glyph> glyphs;
    };

    Glyph trace(fz_font* preferred, uint character) const;

    Document& m_document;
    std::map<QByteArray, Face> m_faces;
};

/// Gathers the glyphs that one page shows into fonts among its resources.
class PageFonts
{
public:
    struct Code {
        QByteArray font;
        char byte = 0;
    };

    PageFonts(Document& document, pdf_obj* resources);

    Code codeOf(const Glyph& glyph);
    /// To be called once all text is set.
    void write() const;

private:
    struct Font {
        QByteArray name;
        std::vector<const Glyph*> glyphs; ///< By code, from the first that is used.
    };

    QByteArray unusedName();
    Ref<pdf_obj> dictionaryOf(const Font& font) const;

    Document& m_document;
    pdf_obj* m_resources;
    std::vector<Font> m_fonts;
    std::map<const Glyph*, Code> m_codes;
    int m_namesTried = 0;
};

} // namespace devhost::pdf
