#pragma once

#include "devhost/pdf/enhancer/text_blocks.h"

#include <vector>

namespace devhost::pdf {

/// The texts that are to take the place of blocks of one page. The page keeps this as an extra.
class Replacements
{
public:
    explicit Replacements(Page& page);

    /// The page does not change until write().
    void add(const TextBlock& block, const QString& text);

    /// Gives the page new contents, without the glyphs of those blocks and with the new texts on top. Pictures,
    /// drawings and every other glyph stay where they were drawn, also inside forms, and so does whatever other pages
    /// share with it. A block whose new text cannot be set legibly in its place keeps its own. Throws Error, and the
    /// page is then as it was.
    void write() const;

private:
    struct Replacement {
        TextBlock block;
        QString text;
    };
    struct SetText;

    std::vector<SetText> setTexts() const;
    QByteArray remainingContents(const std::vector<SetText>& texts, pdf_obj* usedResources) const;
    QByteArray newContents(const std::vector<SetText>& texts, pdf_obj* resources) const;

    Page& m_page;
    std::vector<Replacement> m_replacements;
};

} // namespace devhost::pdf
