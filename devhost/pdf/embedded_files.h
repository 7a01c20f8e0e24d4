#pragma once

#include "devhost/pdf/native.h"

#include <QString>

#include <vector>

namespace devhost::pdf {

struct EmbeddedFile {
    QString name;     ///< As the document has it: it may look like a path.
    quint64 id;       ///< No other file of any document has it, and it is never zero.
    int objectNumber; ///< Of the stream.
};

/// The files that the catalog lists. Those that only an annotation carries are not among them.
const std::vector<EmbeddedFile>& embeddedFiles(Document& document);
/// The one of embeddedFiles() with that id, found at once however many there are; null when there is none.
const EmbeddedFile* embeddedFile(Document& document, quint64 id);

bool extractFile(const Document& document, const EmbeddedFile& file, const QString& path);

} // namespace devhost::pdf
