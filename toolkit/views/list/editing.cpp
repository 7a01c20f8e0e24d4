/// \file
/// Which cells can be edited, and with what. ItemDelegate runs the edits.

#include "toolkit/views/list/cell_item.h"
#include "toolkit/views/list/item_delegate.h"
#include "toolkit/views/list/list_box_impl.h"

namespace VUVUre {

ListBox::EditMode ListBoxImpl::IsDisabledEditItem(int row, int column) const
{
    const auto* own = dynamic_cast<const CustomQTableWidgetItem*>(cell(row, column));
    if (!own)
        return ListBox::EditMode::Edit;
    return own->flags().testFlag(Qt::ItemIsEditable) ? own->editMode : ListBox::EditMode::None;
}

ListBox::EditMode ListBoxImpl::editorFor(int row, int column) const
{
    using Mode = ListBox::EditMode;
    const auto entry = columnEditModes.find(column);
    const Mode ofColumn = entry == columnEditModes.end() ? Mode::Edit : entry->second;
    if (ofColumn == Mode::None || (column != 0 && editable != ListBox::Editable::AllColumns))
        return Mode::None;

    // Here None only means that the cell has no mode of its own: Qt offers no cell whose editing was switched off.
    const Mode ofCell = IsDisabledEditItem(row, column);
    if (ofCell == Mode::ComboBox || ofColumn == Mode::ComboBox)
        return Mode::ComboBox;
    return ofCell == Mode::Edit || ofColumn == Mode::Edit ? Mode::Edit : Mode::None;
}

void ListBoxImpl::cancelEditing()
{
    if (widget() && m_delegate)
        m_delegate->CloseEditor();
}

void ListBox::SetEditItems(Editable edit)
{
    if (edit == d->editable)
        return;

    d->editable = edit;
    d->withWidget(&QAbstractItemView::setEditTriggers,
                  edit == Editable::None ? QAbstractItemView::NoEditTriggers : QAbstractItemView::DoubleClicked);
}

ListBox::Editable ListBox::IsSetEditItems() const
{
    return d->editable;
}

void ListBox::SetItemEditMode(int row, int column, EditMode mode)
{
    d->writeCell(row, column, [mode](QTableWidgetItem& cell) {
        if (auto* own = dynamic_cast<CustomQTableWidgetItem*>(&cell))
            own->editMode = mode;
        cell.setFlags(cell.flags().setFlag(Qt::ItemIsEditable, mode != EditMode::None));
    });
}

void ListBox::SetColumnEditMode(int column, EditMode mode)
{
    // One past the last column is the place of the row buttons.
    if (column >= 0 && column <= d->columnsCount)
        d->columnEditModes[column] = mode;
}

} // namespace VUVUre
