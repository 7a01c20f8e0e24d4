#pragma once

/// \file
/// The one way to get at a page of a PDF. Workers use it too, on documents of their own.
/// \code
/// const sdk::PdfPage page = loadPage(pdf, index);
/// if (!parsePage(page))
///     continue;
/// \endcode

#include "sdk/entries/pdf_page.h"

/// The page, with its contents not yet parsed. It has to go before its document does.
sdk::PdfPage loadPage(_t_ZPD_Document* pdf, int index);

/// Parses the contents of a page that was just loaded. False, with nothing done, when it could not be loaded.
bool parsePage(_t_ZPD_Page* page, _t_ZPD_ParseOptions* options = nullptr);

/// The PDF of the active document, or null.
_t_ZPD_Document* activePdf();
