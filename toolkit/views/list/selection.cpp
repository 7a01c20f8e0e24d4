/// \file
/// The selection: changing it, reporting it and hiding its highlight.

#include "toolkit/views/list/list_box_impl.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>
#include <iterator>

namespace VUVUre {
namespace {

/// The rows whose first cell lies in the selection, in ascending order.
std::vector<int> rowsOf(const QItemSelection& selection)
{
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selection) {
        // A range that starts right of column 0 adds no rows, so a row counts as selected only
        // through its first cell.
        if (!range.isValid() || range.left() != 0)
            continue;
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    // Ranges may overlap, and std::unique() drops only neighbouring duplicates, hence the sort
    // before it: 4, 5, 3, 4 becomes 3, 4, 4, 5 and then 3, 4, 5.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// Both lists must be ascending, as rowsOf() leaves them: {1, 2, 4} without {2} gives {1, 4}.
std::vector<int> without(const std::vector<int>& rows, const std::vector<int>& others)
{
    std::vector<int> rest;
    std::set_difference(rows.begin(), rows.end(), others.begin(), others.end(), std::back_inserter(rest));
    return rest;
}

/// Gives `palette` the role as `source` has it. If it was inherited there, it follows the application's skin again.
void restoreRole(QPalette& palette, const QPalette& source, QPalette::ColorRole role)
{
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, role, source.brush(group, role));
    // setBrush() has just marked the role as set in the resolve mask, so its bit is cleared for
    // the palette to inherit it.
    if (!source.isBrushSet(QPalette::Active, role))
        palette.resolve(palette.resolve() & ~(1U << role));
}

} // namespace

std::vector<int> ListBoxImpl::selectedRows() const
{
    return withWidget([](ListBoxQt& table) { return rowsOf(table.selectionModel()->selection()); });
}

void ListBoxImpl::SetSel(int row, bool select)
{
    if (!cell(row, 0))
        return;

    const QPointer<ListBoxQt> table = widget();
    // While a selection report is running, a handler that calls SetSel() changes the selection
    // silently, because onSelectionChanged() returns early when the table's signals are blocked. A
    // block that was there before stays in force.
    const bool wasBlocked = table->blockSignals(m_reportsSelection || table->signalsBlocked());
    const auto unblock = qScopeGuard([&] { withWidget(&QObject::blockSignals, wasBlocked); });

    const FollowedRow target = follow(row);
    // The selection model does not enforce the view's single selection mode, so the command itself
    // has to drop the other rows: with row 2 selected, selecting row 5 leaves only row 5.
    const auto selectCommand = singleSelection ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select;
    const auto command = QItemSelectionModel::Rows | (select ? selectCommand : QItemSelectionModel::Deselect);
    // This moves the current row only; NoUpdate leaves the selection to the command below.
    // Handlers run by either step may remove the row or destroy the table, so the target is tested
    // again before each further use.
    table->selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    if (target.isValid())
        table->selectionModel()->select(target, command);
    if (target.isValid() && checkMode == ListBox::CheckMode::FollowsSelection && !table->isSelectingOnFocus())
        SetCheck(target.row(), select);
    if (target.isValid())
        table->scrollTo(target);
}

void ListBoxImpl::ClearSel()
{
    if (!widget())
        return;

    if (!singleSelection)
        fire(&ListBox::MultiSelectionStarted);
    withWidget(&QAbstractItemView::clearSelection);
    if (!singleSelection)
        fire(&ListBox::MultiSelectionFinished);
}

void ListBoxImpl::onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Blocking the table does not silence its selection model, a separate object, so the block is
    // checked here. DeleteSelItems() relies on this when it clears the selection and reports the
    // rows itself.
    if (widget()->signalsBlocked())
        return;

    const std::vector<int> selectedNow = rowsOf(selected);
    const std::vector<int> deselectedNow = rowsOf(deselected);
    // A row in both lists has not changed: with 3 and 4 selected and 2 and 3 deselected, only 2
    // has left and only 4 has joined. Both lists are followed before the first report, as a
    // handler may shift the rows.
    const FollowedRows left = follow(without(deselectedNow, selectedNow));
    const FollowedRows joined = follow(without(selectedNow, deselectedNow));
    reportSelectionChange(left);
    reportSelectionChange(joined);

    // Shift has to be the only modifier held; Ctrl+Shift does not match.
    const bool isSweeping =
        QGuiApplication::keyboardModifiers() == Qt::ShiftModifier || withWidget(&ListBoxQt::isLeftButtonDrag);
    if (isSweeping && !singleSelection && checkMode == ListBox::CheckMode::FollowsSelection)
        checkSelectedRows(left);
}

void ListBoxImpl::reportSelectionChange(const FollowedRows& rows)
{
    const QScopedValueRollback reporting(m_reportsSelection, true);
    for (const FollowedRow& row : rows) {
        // An earlier handler may have removed this row. The number is read only when reported: if
        // rows 2 and 5 are followed and a handler removes row 2, the other is reported as 4.
        if (!row.isValid())
            continue;
        fire(&ListBox::RowSelectionChanged, row.row());
        fire(&ListBox::SelectionChanged);
    }
}

void ListBoxImpl::checkSelectedRows(const FollowedRows& deselected)
{
    const QScopedValueRollback reporting(m_reportsSelection, true);
    for (const FollowedRow& row : deselected)
        SetCheck(row.row(), false);
    // This goes over the whole selection, not just the rows that joined it, and comes after the
    // unchecking.
    for (const FollowedRow& row : follow(selectedRows()))
        SetCheck(row.row(), true);
}

void ListBoxImpl::ShowSelection(bool show)
{
    selectionShown = show;
    cancelEditing();
    showHighlight(show);
    if (show)
        withWidget(&QWidget::setPalette, m_savedPalette);
}

void ListBoxImpl::showHighlight(bool show)
{
    ListBoxQt* table = widget();
    if (!table || (show && !m_paletteWithHighlight))
        return;

    QPalette palette = table->palette();
    if (show) {
        restoreRole(palette, *m_paletteWithHighlight, QPalette::Highlight);
        restoreRole(palette, *m_paletteWithHighlight, QPalette::HighlightedText);
        m_paletteWithHighlight.reset();
    } else {
        // Only the first of several hides saves the palette; a later one would save the colours
        // that already hide the highlight.
        if (!m_paletteWithHighlight)
            m_paletteWithHighlight = palette;
        palette.setColor(QPalette::Highlight, palette.color(QPalette::Base));
        palette.setColor(QPalette::HighlightedText, palette.color(QPalette::Text));
    }
    table->setPalette(palette);
}

void ListBox::SetSel(int row, bool select)
{
    d->SetSel(row, select);
}

void ListBox::ClearSel()
{
    d->ClearSel();
}

ListBox::Texts ListBox::SelectedItems() const
{
    return d->firstTexts(d->selectedRows());
}

std::list<int> ListBox::SelectedItemsIndexes() const
{
    const std::vector<int> rows = d->selectedRows();
    return {rows.begin(), rows.end()};
}

void ListBox::SetSingleSelection(bool single)
{
    // Without a widget the flag keeps its former value too, so that it does not part from the
    // table's mode.
    d->withWidget([&](ListBoxQt& table) {
        d->singleSelection = single;
        table.setSelectionMode(single ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
    });
}

bool ListBox::IsSingleSelection() const
{
    return d->widget() && d->singleSelection;
}

void ListBox::ShowSelection(bool show)
{
    d->ShowSelection(show);
}

bool ListBox::EnsureVisible(int row)
{
    // The result tells whether the row has a first cell, not whether the list had to scroll.
    if (!d->cell(row, 0))
        return false;
    d->widget()->scrollTo(d->follow(row));
    return true;
}

} // namespace VUVUre
