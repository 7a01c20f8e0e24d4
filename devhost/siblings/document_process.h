#pragma once

namespace devhost {

class EntryTable;

/// Stands in for the document-process plug-in, which tells a document's properties.
void bindDocumentProcess(EntryTable& table);

} // namespace devhost
