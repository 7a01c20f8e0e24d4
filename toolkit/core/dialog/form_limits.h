#pragma once

#include <QByteArray>

namespace VUVUre {

/// Whether a form asks for more than any real form does, and is refused whole as one that cannot be read: elements
/// nested deeper than Qt's loader can follow, or a widget with more rows, columns, cells or entries than are worth
/// building. Qt would give each of them memory at once, and ends the process when that fails.
bool exceedsFormLimits(const QByteArray& formXml);

} // namespace VUVUre
