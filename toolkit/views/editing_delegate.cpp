#include "toolkit/views/editing_delegate.h"

#include "toolkit/core/strings.h"

#include <QAbstractItemView>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace VUVUre {

EditingDelegate::EditingDelegate(QAbstractItemView* view)
    : QStyledItemDelegate(view)
{}

std::wstring EditingDelegate::OpenEdit::currentText() const
{
    return toWString(index.data(Qt::EditRole).toString());
}

QWidget* EditingDelegate::openEditor(std::unique_ptr<BaseGUIObject> control, const QFont& font,
                                     const QModelIndex& index) const
{
    OpenEdit edit{std::move(control), nullptr, index, {}};
    edit.oldText = edit.currentText();
    edit.control->Create(static_cast<QAbstractItemView*>(parent()));
    edit.widget = edit.control->GetPlatformWindow();
    edit.widget->setFont(font);
    reportStart(edit);

    if (!edit.index.isValid() || !edit.widget) {
        delete edit.widget;
        return nullptr;
    }
    return m_edits.emplace_back(std::move(edit)).widget;
}

BaseGUIObject* EditingDelegate::editorOf(const QModelIndex& index) const
{
    const auto isOfIndex = [&index](const OpenEdit& edit) { return edit.widget && edit.index == index; };
    const auto found = std::find_if(m_edits.begin(), m_edits.end(), isOfIndex);
    return index.isValid() && found != m_edits.end() ? found->control.get() : nullptr;
}

void EditingDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* field = qobject_cast<QLineEdit*>(editor); field && index.isValid())
        field->setText(index.data(Qt::EditRole).toString());
}

void EditingDelegate::CloseEditor()
{
    const auto isOpen = [](const OpenEdit& edit) { return !edit.widget.isNull(); };
    if (const auto edit = std::find_if(m_edits.begin(), m_edits.end(), isOpen); edit != m_edits.end())
        Q_EMIT closeEditor(edit->widget.data(), NoHint);
}

// The closeEditor signal would not do: it is not emitted when the current item moves, and after Tab it arrives only
// once the next editor is open.
void EditingDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    QStyledItemDelegate::destroyEditor(editor, index);
    const auto found =
        std::find_if(m_edits.begin(), m_edits.end(), [editor](const OpenEdit& edit) { return edit.widget == editor; });
    if (found == m_edits.end())
        return;

    const OpenEdit edit = std::move(*found);
    m_edits.erase(found);
    reportEnd(edit);
}

} // namespace VUVUre
