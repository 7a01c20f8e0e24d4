#pragma once

namespace devhost {

class EntryTable;

/// Binds every entry that the PDF engine serves.
void bindPdf(EntryTable& table);

} // namespace devhost
