#pragma once

namespace devhost {

class EntryTable;

/// Stands in for the page-format plug-in, of which only the removal of watermarks is used.
void bindPageFormat(EntryTable& table);

} // namespace devhost
