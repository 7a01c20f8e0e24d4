#pragma once

namespace devhost {

class EntryTable;

/// The host's colours are numbers of the form 0x00BBGGRR.
void bindColors(EntryTable& table);

} // namespace devhost
