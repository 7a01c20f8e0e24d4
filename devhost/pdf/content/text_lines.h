#pragma once

#include "devhost/pdf/content/objects.h"
#include "devhost/pdf/engine.h"
#include "devhost/pdf/native.h"

namespace devhost::pdf {

/// Has MuPDF put the text that a page draws together into lines and blocks. Its members throw Error.
class TextLines
{
public:
    explicit TextLines(const Page& page);

    /// \p matrix maps the text to the page's view.
    void add(const fz_text* text, fz_matrix matrix);

    /// Appends a text object for each visible line of what was added, and starts afresh.
    void moveLinesTo(PageObjects& objects);

private:
    _t_ZPD_PageObject objectOf(const fz_stext_line& line) const;

    const Page& m_page;
    fz_matrix m_toPage;
    Ref<fz_stext_page> m_text;
    Ref<fz_device> m_device; ///< Made with the first text, since most forms have none.
};

} // namespace devhost::pdf
