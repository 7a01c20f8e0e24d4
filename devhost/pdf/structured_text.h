#pragma once

#include "devhost/pdf/engine.h"
#include "devhost/pdf/native.h"

namespace devhost::pdf {

/// MuPDF's blocks and lines of a page, in its view; of a damaged page, what could be read. \p flags are MuPDF's
/// FZ_STEXT ones. Throws Error.
Ref<fz_stext_page> structuredText(const Page& page, int flags = 0);

/// One of MuPDF's character codes, or U+FFFD for one that no text may hold.
wchar_t validCharacter(int code);

} // namespace devhost::pdf
