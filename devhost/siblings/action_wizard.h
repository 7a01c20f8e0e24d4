#pragma once

namespace devhost {

class Editor;
class EntryTable;

/// Stands in for the action wizard: it deletes, extracts, replaces, rotates and inserts pages of the active document.
///
/// With nothing changed, it refuses page numbers outside a document, deleting every page or one past page 65,536, a
/// direction other than clockwise or counterclockwise, overwriting a file, and whatever a document's permissions
/// forbid. Extracts go into the folder named, under the document's file name, else its title, else "document": the
/// name loses its ".pdf", its blanks and dots in front, and whatever could lead out of the folder or change how it
/// reads (separators, controls, line breaks, direction marks), and is cut to leave room for the extract's ending.
void bindActionWizard(EntryTable& table, Editor& editor);

} // namespace devhost
