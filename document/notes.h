#pragma once

#include <string>

class RememberedSelections;

/// Makes a note of an answer, shows it among the document's comments and offers it for undo. The texts are UTF-8.
///
/// The note stands on the upper left corner of the selection that is remembered under \p textId, whichever document
/// that is in. Without one it goes near the top of the active document's current page, or of its first page when
/// \p from is "summaryDoc". False, with nothing changed, when there is no such page or the document forbids comments.
bool addAnswerAsNote(const RememberedSelections& selections, const std::string& textId, const std::string& contents,
                     const std::string& from);
