#pragma once

#include <QKeySequence>
#include <QString>

namespace Common {

/// The rich text of a tool-tip: a bold title over a description, or the description alone when the title is empty.
/// Null when both are empty. Line feeds in the description become breaks; all else is taken as HTML.
QString toolTipHtml(const QString& title, QString description);

/// toolTipHtml() for a plain title, which gets the shortcut after it and is kept on one line.
QString ConstructToolTip(QString title, const QString& description, const QKeySequence& shortcut);

} // namespace Common
