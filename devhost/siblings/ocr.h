#pragma once

namespace devhost {

class EntryTable;

/// Stands in for the OCR plug-in. There is no engine behind it: it starts nothing, and gives that as the reason.
void bindOcr(EntryTable& table);

} // namespace devhost
