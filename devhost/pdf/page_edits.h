#pragma once

#include "devhost/pdf/native.h"

#include <QSizeF>

namespace devhost::pdf {

/// \p size is in points. False when the index is outside the document, or the engine fails.
bool insertBlankPage(Document& document, int index, QSizeF size);

/// Turns the page clockwise by a multiple of 90 degrees, which may be negative. False as above.
bool rotatePage(Document& document, int index, int degrees);

} // namespace devhost::pdf
