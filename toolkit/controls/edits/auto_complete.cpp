#include "toolkit/controls/edits/auto_complete.h"

#include "toolkit/core/strings.h"

#include <QStringList>

namespace VUVUre {

AutoComplete::AutoComplete(const std::vector<std::wstring>& words, QWidget* widget)
    : m_lineEdit(qobject_cast<QLineEdit*>(widget))
{
    QStringList list;
    for (const std::wstring& word : words)
        list << toQString(word);
    m_completer.reset(new QCompleter(list));
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    setEnabled(true);
}

void AutoComplete::setEnabled(bool enabled)
{
    if (m_lineEdit)
        m_lineEdit->setCompleter(enabled ? m_completer.data() : nullptr);
}

} // namespace VUVUre
