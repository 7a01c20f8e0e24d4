/// \file
/// Keeping the rows in order. The rule that compares two cells is CustomQTableWidgetItem's.

#include "toolkit/views/list/cell_item.h"
#include "toolkit/views/list/list_box_impl.h"
#include "toolkit/views/list/sort_pause.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>

namespace VUVUre {
namespace {

/// The first row in [begin, end) for which `holds` is false, given that it is true only for a leading part of them.
template<typename Predicate>
int partitionPoint(int begin, int end, Predicate holds)
{
    while (begin < end) {
        const int middle = begin + (end - begin) / 2;
        if (holds(middle))
            begin = middle + 1;
        else
            end = middle;
    }
    return begin;
}

Qt::SortOrder sortOrderOf(const QTableWidget& table)
{
    return table.horizontalHeader()->sortIndicatorOrder();
}

} // namespace

int ListBoxImpl::sortedColumn() const
{
    const ListBoxQt* table = widget();
    return table && table->isSortingEnabled() ? table->horizontalHeader()->sortIndicatorSection()
                                              : SortPause::kNoColumn;
}

/// Whether `first` belongs above `second` in the sorted column. Either may be missing.
bool ListBoxImpl::precedes(const QTableWidgetItem* first, const QTableWidgetItem* second) const
{
    if (!first || !second)
        return first != nullptr;
    return sortOrderOf(*widget()) == Qt::AscendingOrder ? *first < *second : *second < *first;
}

bool ListBoxImpl::isInOrder(int row) const
{
    const int column = sortedColumn();
    if (column < 0)
        return true;

    const QTableWidgetItem* own = cell(row, column);
    return (row == 0 || !precedes(own, cell(row - 1, column))) && !precedes(cell(row + 1, column), own);
}

/// Where a stable sort would put a new row that is inserted at `wanted`.
int ListBoxImpl::placeFor(const Cells& cells, int wanted)
{
    const int column = sortedColumn();
    if (column < 0)
        return wanted;
    if (orderIsStale)
        sortRows();

    const QTableWidgetItem* own = column < static_cast<int>(cells.size()) ? cells[column].get() : nullptr;
    if (wanted > 0 && precedes(own, cell(wanted - 1, column)))
        return partitionPoint(0, wanted - 1, [&](int row) { return !precedes(own, cell(row, column)); });
    return partitionPoint(wanted, widget()->rowCount(), [&](int row) { return precedes(cell(row, column), own); });
}

void ListBoxImpl::sortRows()
{
    if (const int column = sortedColumn(); column >= 0 && !comparing)
        widget()->model()->sort(column, sortOrderOf(*widget()));
}

void ListBoxImpl::sortBy(int column, Qt::SortOrder order)
{
    if (comparing)
        return;
    // QTableView::sortByColumn() would sort twice.
    withWidget([&](ListBoxQt& table) {
        const QSignalBlocker withoutSorting(table.horizontalHeader());
        table.horizontalHeader()->setSortIndicator(column, order);
    });
    sortRows();
}

/// Sorts rows that are about to be removed behind all others, which keep their order.
/// Refuses while there is a selection, whose reports would name the wrong rows, or a row that a form has made.
bool ListBoxImpl::gatherAtEnd(const std::vector<int>& rows)
{
    ListBoxQt& table = *widget();
    for (int row = 0; row < table.rowCount(); ++row) {
        if (!dynamic_cast<CustomQTableWidgetItem*>(table.item(row, 0)))
            return false;
    }
    if (table.selectionModel()->hasSelection())
        return false;

    for (const int row : rows)
        cellsToGather.insert(table.item(row, 0));

    // The current row is not to travel along: it passes to the nearest row above that stays, or else to the first.
    const auto goes = [&](int row) { return cellsToGather.count(table.item(row, 0)) > 0; };
    int heir = table.currentRow();
    while (goes(heir) && heir > 0)
        --heir;
    while (goes(heir))
        ++heir;
    table.setCurrentCell(heir, table.currentColumn(), QItemSelectionModel::NoUpdate);

    const QScopedValueRollback notReallySorted(orderIsStale);
    table.model()->sort(0);
    cellsToGather.clear();
    return true;
}

void ListBoxImpl::SortingEnable(bool enable)
{
    ListBoxQt* table = widget();
    if (!table || comparing)
        return;

    if (enable && !table->isSortingEnabled())
        table->horizontalHeader()->setSortIndicator(SortPause::kNoColumn, Qt::AscendingOrder);
    table->setSortingEnabled(enable);
}

void ListBoxImpl::DisableSortingForRow(int row)
{
    // An editor would stay behind, on a row that is about to go.
    if (row == withWidgetOr(-1, &QTableWidget::currentRow))
        cancelEditing();
    if (comparing || !hasRow(row) || isExcludedFromSorting(cell(row, 0)))
        return;

    ListBoxQt& table = *widget();
    Changes moved;
    {
        const SortPause pause(table);
        holdChanges([&] {
            for (int column = 0; column < columnsCount; ++column)
                ownCell(row, column).excluded = true;
        });
        FollowedRows source = follow(std::vector<int>{row});
        moved = copyRows(source, std::min(excludedRows, table.rowCount()));
        if (moved.empty())
            return;
        ++excludedRows;
        removeRows(std::move(source));
    }
    // Taking out one row leaves the others in order. The row itself still sorts by a number that it shows.
    if (orderIsStale || !isInOrder(moved.front().first.row()))
        sortRows();
    // Only now, so that handlers find the list in order, and what they change is sorted in.
    for (const auto& [movedRow, count] : moved)
        reportChanges(movedRow, count);
}

void ListBoxImpl::countExcludedRows(int first, int last, int sign)
{
    for (int row = first; row <= last; ++row) {
        if (isExcludedFromSorting(cell(row, 0)))
            excludedRows += sign;
    }
}

/// The cell as one of the list's own kind. A missing one is made, and one that a form has made is replaced.
CustomQTableWidgetItem& ListBoxImpl::ownCell(int row, int column)
{
    if (!dynamic_cast<CustomQTableWidgetItem*>(cell(row, column)))
        widget()->setItem(row, column, makeCell(column, GetText(row, column)).release());
    return static_cast<CustomQTableWidgetItem&>(*cell(row, column));
}

void ListBox::SortingEnable(bool enable)
{
    d->SortingEnable(enable);
}

bool ListBox::IsSortingEnabled() const
{
    return d->withWidget(&QTableView::isSortingEnabled);
}

bool ListBox::SortColumn(int column, bool caseSensitive)
{
    const bool wasAscending = d->withWidget(sortOrderOf) == Qt::AscendingOrder;
    return SortColumn(column, wasAscending ? SortMode::Descending : SortMode::Ascending, caseSensitive);
}

bool ListBox::SortColumn(int column, SortMode mode, bool caseSensitive)
{
    d->sortsCaseSensitively = caseSensitive;
    if (!IsSortingEnabled())
        d->SortingEnable(true);

    if (mode == SortMode::Ascending || mode == SortMode::Descending)
        d->sortBy(column, mode == SortMode::Ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    else
        d->orderIsStale = true;
    return true;
}

void ListBox::SetColumnSortFunc(int column, const SortFunc& function)
{
    // Qt's sort must go by one function throughout.
    if (!function || d->comparing)
        return;
    d->sortFunctions[column] = function;
    d->orderIsStale = true;
}

void ListBox::DisableSortingForRow(int row)
{
    d->DisableSortingForRow(row);
}

} // namespace VUVUre
