#include "toolkit/views/list/item_delegate.h"

#include "toolkit/controls/combo_boxes/combo_box.h"
#include "toolkit/controls/edits/edit.h"
#include "toolkit/views/list/list_box_impl.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTimer>

#include <memory>

namespace VUVUre {
namespace {

using Editable = ListBox::Editable;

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
    : EditingDelegate(table)
    , ControlLink(list)
    , m_table(*table)
{}

QWidget* ItemDelegate::createEditor(QWidget*, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto list = ownerImpl();
    const auto mode = list && index.isValid() ? list->editorFor(index.row(), index.column()) : ListBox::EditMode::None;
    if (mode == ListBox::EditMode::None)
        return nullptr;

    list->showHighlight(false);
    QWidget* editor = openEditor(makeEditor(mode, list->editable), option.font, index);
    if (!editor)
        list->showHighlight(list->selectionShown);
    return editor;
}

void ItemDelegate::reportStart(const OpenEdit& edit) const
{
    const auto list = ownerImpl();
    if (!list)
        return;

    if (auto* field = dynamic_cast<Edit*>(edit.control.get()); field && list->editable != Editable::AllColumns)
        list->fire(&ListBox::EditorCreated, edit.index.row(), field);
    if (edit.index.isValid())
        list->fire(&ListBox::CellEditorCreated, edit.index.row(), edit.index.column(), edit.control.get());
}

void ItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // Qt selects the text after this call.
    auto* field = qobject_cast<QLineEdit*>(editor);
    if (const auto list = ownerImpl(); field && list && list->editable == Editable::FirstColumnFrameless)
        QTimer::singleShot(0, field, &QLineEdit::deselect);
    EditingDelegate::setEditorData(editor, index);
}

void ItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    // In every column the editor is indented like the row's first text.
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

void ItemDelegate::reportEnd(const OpenEdit& edit) const
{
    const auto list = ownerImpl();
    if (!list)
        return;

    list->showHighlight(list->selectionShown);
    if (edit.index.isValid() && list->editable != Editable::AllColumns)
        list->fire(&ListBox::EditFinished, edit.index.row());
    if (edit.index.isValid())
        list->fire(&ListBox::ItemEdited, edit.index.row(), edit.index.column(), edit.oldText, edit.currentText());
}

} // namespace VUVUre
