#pragma once

/// \file
/// What the edits and the combo box share. Their positions are Qt's, and count UTF-16 units.

#include <QString>

#include <functional>

class QAction;
class QLineEdit;
class QMenu;

namespace VUVUre {

/// The position brought into the text, and out of the middle of a surrogate pair.
int characterBoundary(const QString& text, qint64 position);

/// Selects from `anchor` to `cursor`, as far as the text reaches.
void selectRange(QLineEdit& field, qint64 anchor, qint64 cursor);

/// Makes the Paste entry of a line edit's standard menu call `paste` and nothing else. Gives the entry, if there is
/// one.
QAction* reroutePaste(QMenu& menu, std::function<void()> paste);

} // namespace VUVUre
