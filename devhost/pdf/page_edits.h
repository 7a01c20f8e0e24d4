#pragma once

#include "devhost/pdf/native.h"

#include <QSizeF>

#include <vector>

namespace devhost::pdf {

/// \p size is in points. False when the index is outside the document, or the engine fails.
bool insertBlankPage(Document& document, int index, QSizeF size);

/// Turns the pages clockwise by a multiple of 90 degrees, which may be negative; a page named twice turns once.
/// False, with no page turned, when an index is outside the document or a page cannot be read.
bool rotatePages(Document& document, const std::vector<int>& indexes, int degrees);

} // namespace devhost::pdf
