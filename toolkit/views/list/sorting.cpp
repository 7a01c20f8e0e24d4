/// \file
/// Keeping the rows in order, by the list's sort rule. The caller's sort functions are asked here, never inside Qt's
/// sort, which is handed only the finished order.

#include "toolkit/core/strings.h"
#include "toolkit/views/item_data.h"
#include "toolkit/views/list/cell_item.h"
#include "toolkit/views/list/list_box_impl.h"
#include "toolkit/views/list/sort_pause.h"
#include "toolkit/views/sort_order.h"

#include <QHeaderView>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>
#include <vector>

namespace VUVUre {
namespace {

/// Two values are compared as the later of their two kinds.
enum class ValueKind { Integer, Real, Other };

ValueKind kindOf(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::QChar:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::ULong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return ValueKind::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return ValueKind::Real;
    default:
        return ValueKind::Other;
    }
}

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

ListBoxImpl::SortKey ListBoxImpl::sortKeyOf(const QTableWidgetItem& cell, int column) const
{
    SortKey key{cell.data(Qt::DisplayRole), isExcludedFromSorting(&cell), {}, {}};
    if (sortFunctions.count(column) > 0) {
        key.text = toWString(key.value.toString());
        key.data = itemData.GetData(dataKeyOf(cell), column);
    }
    return key;
}

std::optional<ListBox::SortFunc> ListBoxImpl::sortFunctionOf(int column) const
{
    const auto function = sortFunctions.find(column);
    return function == sortFunctions.end() ? std::nullopt : std::optional(function->second);
}

bool ListBoxImpl::isAbove(const SortKey& first, const SortKey& second, Qt::SortOrder order,
                          const ListBox::SortFunc* byCaller) const
{
    const bool ascending = order == Qt::AscendingOrder;
    const SortKey& lower = ascending ? first : second;
    const SortKey& higher = ascending ? second : first;
    const ValueKind kind = std::max(kindOf(lower.value), kindOf(higher.value));
    if (kind == ValueKind::Integer)
        return lower.value.toLongLong() < higher.value.toLongLong();
    if (kind == ValueKind::Real)
        return lower.value.toDouble() < higher.value.toDouble();

    // Either way round, the excluded rows stay on top.
    if (first.excluded || second.excluded)
        return first.excluded && !second.excluded;
    if (byCaller)
        return (*byCaller)(lower.text, lower.data, higher.text, higher.data);
    const auto sensitivity = sortsCaseSensitively ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return QString::compare(lower.value.toString(), higher.value.toString(), sensitivity) < 0;
}

std::optional<bool> ListBoxImpl::precedes(const QTableWidgetItem* first, const QTableWidgetItem* second)
{
    const QPointer<ListBoxQt> table = widget();
    const int column = sortedColumn();
    if (!table || column < 0)
        return std::nullopt;
    if (!first || !second)
        return first != nullptr;

    const SortKey above = sortKeyOf(*first, column);
    const SortKey below = sortKeyOf(*second, column);
    const std::optional<ListBox::SortFunc> byCaller = sortFunctionOf(column);
    const Qt::SortOrder order = sortOrderOf(*table);
    const QScopedValueRollback withinSort(comparing, true);
    return askOnce([&] { return isAbove(above, below, order, byCaller ? &*byCaller : nullptr); },
                   [&table] { return !table.isNull(); });
}

bool ListBoxImpl::isInOrder(int row)
{
    const int column = sortedColumn();
    if (column < 0 || comparing)
        return true;

    const QTableWidgetItem* own = cell(row, column);
    if (row > 0) {
        const std::optional<bool> aboveTheOneAbove = precedes(own, cell(row - 1, column));
        if (!aboveTheOneAbove || *aboveTheOneAbove)
            return !aboveTheOneAbove;
    }
    const std::optional<bool> belowTheOneBelow = precedes(cell(row + 1, column), own);
    return !belowTheOneBelow.value_or(false);
}

std::optional<int> ListBoxImpl::stablePlace(const QTableWidgetItem* own, int wanted, int moving)
{
    const int column = sortedColumn();
    // The rows other than the one that moves, numbered without it.
    const auto other = [&](int row) { return cell(moving < 0 || row < moving ? row : row + 1, column); };
    bool failed = false;
    const auto isAboveRow = [&](bool ownFirst, int row) {
        const std::optional<bool> answer = failed     ? std::nullopt
                                           : ownFirst ? precedes(own, other(row))
                                                      : precedes(other(row), own);
        failed = !answer;
        return answer.value_or(false);
    };
    const int rows = withWidgetOr(0, &QTableWidget::rowCount) - (moving < 0 ? 0 : 1);
    int place = wanted;
    if (wanted > 0 && isAboveRow(true, wanted - 1))
        place = partitionPoint(0, wanted - 1, [&](int row) { return !isAboveRow(true, row); });
    else if (!failed)
        place = partitionPoint(wanted, rows, [&](int row) { return isAboveRow(false, row); });
    return failed ? std::nullopt : std::optional(place);
}

/// Where a stable sort would put a new row that is inserted at `wanted`. Where it was wanted, when the sort function
/// throws or destroys the widget.
int ListBoxImpl::placeFor(const Cells& cells, int wanted)
{
    if (sortedColumn() < 0)
        return wanted;
    if (orderIsStale)
        sortRows();
    const int column = sortedColumn();
    if (column < 0)
        return wanted;

    const QTableWidgetItem* own = column < static_cast<int>(cells.size()) ? cells[column].get() : nullptr;
    return stablePlace(own, wanted, -1).value_or(wanted);
}

void ListBoxImpl::keepInOrder(int row)
{
    if (isInOrder(row))
        return;
    const int column = sortedColumn();
    const QTableWidgetItem* own = cell(row, column);
    // Only a sort of them all puts rows in order that were not, or a row without a cell in the column.
    if (orderIsStale || !own) {
        sortRows();
        return;
    }

    // The others are in order: the row goes where a stable sort would put it, which a search by halves finds.
    const QPointer<ListBoxQt> table = widget();
    const std::optional<int> place = stablePlace(own, row, row);
    if (!table)
        return;
    if (!place) {
        orderIsStale = true;
        return;
    }

    // The cells of the column in their new order, the others' unchanged.
    std::vector<const QTableWidgetItem*> cells;
    int others = 0;
    for (int each = 0; each < table->rowCount(); ++each) {
        if (each == row)
            continue;
        if (others++ == *place)
            cells.push_back(own);
        if (const QTableWidgetItem* other = table->item(each, column))
            cells.push_back(other);
    }
    if (others <= *place)
        cells.push_back(own);
    const Qt::SortOrder order = sortOrderOf(*table);
    Ranks ranks;
    rankInOrder(cells, order, ranks);
    sortByRanks(column, order, ranks);
}

void ListBoxImpl::sortRows()
{
    const int column = sortedColumn();
    if (column < 0 || comparing)
        return;

    // Qt puts the rows without a cell in the column at the end itself.
    const QPointer<ListBoxQt> table = widget();
    std::vector<const QTableWidgetItem*> cells;
    std::vector<SortKey> keys;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (const QTableWidgetItem* each = table->item(row, column)) {
            cells.push_back(each);
            keys.push_back(sortKeyOf(*each, column));
        }
    }

    const Qt::SortOrder order = sortOrderOf(*table);
    const std::optional<ListBox::SortFunc> byCaller = sortFunctionOf(column);
    std::optional<std::vector<int>> found;
    {
        const QScopedValueRollback withinSort(comparing, true);
        const auto isLess = [&](int first, int second) {
            return isAbove(keys[first], keys[second], order, byCaller ? &*byCaller : nullptr);
        };
        found = findOrder(static_cast<int>(cells.size()), isLess, [&table] { return !table.isNull(); });
    }
    if (!table)
        return;
    if (!found) {
        // The rows stay as they were, which a later sort is to put in order.
        orderIsStale = true;
        return;
    }

    std::vector<const QTableWidgetItem*> ordered;
    ordered.reserve(cells.size());
    for (const int index : *found)
        ordered.push_back(cells[static_cast<std::size_t>(index)]);
    Ranks ranks;
    rankInOrder(ordered, order, ranks);
    sortByRanks(column, order, ranks);
}

void ListBoxImpl::sortByRanks(int column, Qt::SortOrder order, const Ranks& ranks)
{
    const QScopedValueRollback<const Ranks*> ranked(sortRanks, &ranks);
    // Qt's signals run handlers, which are not to change the rows meanwhile.
    const QScopedValueRollback withinSort(comparing, true);
    withWidget([&](ListBoxQt& table) { table.model()->sort(column, order); });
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

    // Those that go rank after those that stay.
    Ranks ranks;
    for (int row = 0; row < table.rowCount(); ++row)
        ranks[table.item(row, 0)] = 0;
    for (const int row : rows)
        ranks[table.item(row, 0)] = 1;

    // The current row is not to travel along: it passes to the nearest row above that stays, or else to the first.
    const auto goes = [&](int row) { return table.item(row, 0) && ranks[table.item(row, 0)] == 1; };
    int heir = table.currentRow();
    while (goes(heir) && heir > 0)
        --heir;
    while (goes(heir))
        ++heir;
    table.setCurrentCell(heir, table.currentColumn(), QItemSelectionModel::NoUpdate);

    const QScopedValueRollback notReallySorted(orderIsStale);
    sortByRanks(0, Qt::AscendingOrder, ranks);
    return true;
}

void ListBoxImpl::SortingEnable(bool enable)
{
    ListBoxQt* table = widget();
    if (!table || comparing)
        return;

    QHeaderView& header = *table->horizontalHeader();
    if (enable && !table->isSortingEnabled())
        header.setSortIndicator(SortPause::kNoColumn, Qt::AscendingOrder);
    table->setSortingEnabled(enable);
    // A click on the header reaches sortRows() instead, which does not have the caller's function run inside Qt's sort.
    QObject::disconnect(&header, &QHeaderView::sortIndicatorChanged, table, nullptr);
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
    if (orderIsStale)
        sortRows();
    else
        keepInOrder(moved.front().first.row());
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
        widget()->setItem(row, column, makeCell(GetText(row, column)).release());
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
