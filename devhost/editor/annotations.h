#pragma once

namespace devhost {

class EntryTable;

/// The annotations of open documents. A handle lasts until the pages of its document change.
void bindAnnotations(EntryTable& table);

} // namespace devhost
