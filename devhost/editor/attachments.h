#pragma once

namespace devhost {

class Editor;
class EntryTable;
struct Facts;

/// An attachment is opened as a hidden document, from a file in the temporary folder that goes when it is closed.
void bindAttachments(EntryTable& table, Editor& editor, const Facts& facts);

} // namespace devhost
