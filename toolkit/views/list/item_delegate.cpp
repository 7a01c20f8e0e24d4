#include "toolkit/views/list/item_delegate.h"

#include "toolkit/controls/combo_boxes/combo_box.h"
#include "toolkit/controls/edits/edit.h"
#include "toolkit/core/strings.h"
#include "toolkit/views/list/list_box_impl.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace VUVUre {
namespace {

using Editable = ListBox::Editable;

std::wstring editTextOf(const QModelIndex& index)
{
    return toWString(index.data(Qt::EditRole).toString());
}

void frameEditor(Edit& edit, Editable editable)
{
    if (editable == Editable::None)
        return;

    QLineEdit& field = *edit.GetWndPtr();
    field.setAttribute(Qt::WA_MacShowFocusRect, false);
    if (editable == Editable::FirstColumnFrameless) {
        edit.SetFrameMode(false);
    } else {
        const QString highlight = QString::number(QPalette().color(QPalette::Highlight).rgb(), 16);
        field.setStyleSheet(field.styleSheet() + QStringLiteral("border: 1px solid #%1;").arg(highlight));
    }
}

std::unique_ptr<BaseGUIObject> makeEditor(ListBox::EditMode mode, Editable editable)
{
    if (mode == ListBox::EditMode::ComboBox)
        return std::make_unique<ComboBox>();

    auto edit = std::make_unique<Edit>();
    frameEditor(*edit, editable);
    return edit;
}

} // namespace

ItemDelegate::ItemDelegate(const ControlLink<ListBox>& list, ListBoxQt* table)
    : QStyledItemDelegate(table)
    , ControlLink(list)
    , m_table(*table)
{}

QWidget* ItemDelegate::createEditor(QWidget*, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto list = ownerImpl();
    const auto mode = list && index.isValid() ? list->editorFor(index.row(), index.column()) : ListBox::EditMode::None;
    if (mode == ListBox::EditMode::None)
        return nullptr;

    OpenEdit edit{makeEditor(mode, list->editable), nullptr, index, editTextOf(index)};
    edit.control->Create(&m_table);
    edit.widget = edit.control->GetPlatformWindow();
    edit.widget->setFont(option.font);
    list->showHighlight(false);
    reportStart(edit, list->editable);

    // A handler may have removed the row, or the editor.
    if (!edit.cell.isValid() || !edit.widget) {
        delete edit.widget;
        list->showHighlight(list->selectionShown);
        return nullptr;
    }
    return m_edits.emplace_back(std::move(edit)).widget;
}

void ItemDelegate::reportStart(const OpenEdit& edit, Editable editable) const
{
    const ControlLink<ListBox> list = link();
    if (auto* field = dynamic_cast<Edit*>(edit.control.get()); field && editable != Editable::AllColumns)
        list.fire(&ListBox::EditorCreated, edit.cell.row(), field);
    if (edit.cell.isValid())
        list.fire(&ListBox::CellEditorCreated, edit.cell.row(), edit.cell.column(), edit.control.get());
}

void ItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* field = qobject_cast<QLineEdit*>(editor);
    if (!field || !index.isValid())
        return;

    // Qt selects the text after this call.
    if (const auto list = ownerImpl(); list && list->editable == Editable::FirstColumnFrameless)
        QTimer::singleShot(0, field, &QLineEdit::deselect);
    field->setText(index.data(Qt::EditRole).toString());
}

void ItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    // The editor is the table's child, not the viewport's. In every column it is indented like the row's first text.
    const int top = m_table.horizontalHeader()->height();
    const QRect text = m_table.GetTextRect(&m_table, index.row());
    const int indent = text.isNull() ? 0 : text.left() - m_table.columnViewportPosition(0);
    editor->setGeometry(option.rect.adjusted(indent + 1, top + 1, 1, top - 1));
}

void ItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const auto commit = [&] { QStyledItemDelegate::setModelData(editor, model, index); };
    if (const auto list = ownerImpl())
        list->writeRow(index.row(), commit);
    else
        commit();
}

void ItemDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    QStyledItemDelegate::destroyEditor(editor, index);
    const auto found = findEdit(editor);
    if (found == m_edits.end())
        return;

    const OpenEdit edit = std::move(*found);
    m_edits.erase(found);
    reportEnd(edit);
}

void ItemDelegate::reportEnd(const OpenEdit& edit) const
{
    const auto list = ownerImpl();
    if (!list)
        return;

    list->showHighlight(list->selectionShown);
    if (edit.cell.isValid() && list->editable != Editable::AllColumns)
        list->fire(&ListBox::EditFinished, edit.cell.row());
    if (edit.cell.isValid())
        list->fire(&ListBox::ItemEdited, edit.cell.row(), edit.cell.column(), edit.oldText, editTextOf(edit.cell));
}

void ItemDelegate::CloseEditor()
{
    const auto isOpen = [](const OpenEdit& edit) { return !edit.widget.isNull(); };
    if (const auto edit = std::find_if(m_edits.begin(), m_edits.end(), isOpen); edit != m_edits.end())
        Q_EMIT closeEditor(edit->widget.data(), NoHint);
}

std::vector<ItemDelegate::OpenEdit>::iterator ItemDelegate::findEdit(const QWidget* editor) const
{
    return std::find_if(m_edits.begin(), m_edits.end(),
                        [editor](const OpenEdit& edit) { return edit.widget == editor; });
}

} // namespace VUVUre
