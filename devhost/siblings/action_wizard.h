#pragma once

namespace devhost {

class Editor;
class EntryTable;

/// Stands in for the action wizard: it deletes, extracts, replaces, rotates and inserts pages of the active document.
///
/// With nothing changed, it refuses page numbers outside a document, deleting every page, overwriting a file, and
/// whatever a document's permissions forbid.
void bindActionWizard(EntryTable& table, Editor& editor);

} // namespace devhost
