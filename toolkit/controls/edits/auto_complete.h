#pragma once

#include <QCompleter>
#include <QLineEdit>
#include <QPointer>
#include <QScopedPointer>

#include <string>
#include <vector>

namespace VUVUre {

/// Completes what is typed into a line edit from a list of words, in any letter case. It starts out enabled.
class AutoComplete
{
public:
    /// Does nothing for a widget that is no line edit.
    AutoComplete(const std::vector<std::wstring>& words, QWidget* widget);

    void setEnabled(bool enabled);

private:
    // Deleted later, because the words may be replaced by a handler that the completer itself has set off.
    QScopedPointer<QCompleter, QScopedPointerDeleteLater> m_completer;
    QPointer<QLineEdit> m_lineEdit;
};

} // namespace VUVUre
