/// \file
/// Inserting, removing and moving rows.

#include "toolkit/views/list/cell_item.h"
#include "toolkit/views/list/list_box_impl.h"

#include <QSignalBlocker>

#include <algorithm>
#include <optional>
#include <utility>

namespace VUVUre {
namespace {

constexpr std::size_t kFewRuns = 32;

struct Run {
    int first;
    int count;
};

/// The runs of consecutive numbers among ascending rows, from the bottom up: removing one does not shift the next.
std::vector<Run> runsFromTheBottom(const std::vector<int>& rows)
{
    std::vector<Run> runs;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (!runs.empty() && runs.back().first == *row + 1)
            runs.back() = {*row, runs.back().count + 1};
        else
            runs.push_back({*row, 1});
    }
    return runs;
}

ListBox::Datas datasOf(any data)
{
    ListBox::Datas datas;
    if (!data.empty())
        datas.push_back(std::move(data));
    return datas;
}

/// Files a value for each of the first `columns` columns under one new key; nothing when there are no values.
std::optional<int> fileRowData(DataHolder& store, ListBox::Datas datas, int columns)
{
    std::optional<int> key;
    int column = 0;
    for (auto data = datas.begin(); data != datas.end() && column < columns; ++data, ++column)
        key = key ? store.SetData(*key, column, std::move(*data)) : store.AddData(std::move(*data), column);
    return key;
}

} // namespace

ListBoxImpl::FollowedRow ListBoxImpl::follow(int row) const
{
    return withWidget([row](ListBoxQt& table) { return table.model()->index(row, 0); });
}

ListBoxImpl::FollowedRows ListBoxImpl::follow(const std::vector<int>& rows) const
{
    FollowedRows followed;
    followed.reserve(rows.size());
    for (const int row : rows)
        followed.push_back(follow(row));
    return followed;
}

int ListBoxImpl::insertRow(int row, const ListBox::Texts& texts, int cellCount, ListBox::Datas datas, int keyedCells)
{
    ListBoxQt* table = widget();
    if (!table || comparing || row < ListBox::kAtEnd || row > table->rowCount())
        return -1;

    // The cells are complete before they go in, so that the row can be inserted where sorting would put it.
    const std::optional<int> key = fileRowData(itemData, std::move(datas), cellCount);
    Cells cells;
    cells.reserve(cellCount);
    auto text = texts.begin();
    for (int column = 0; column < cellCount; ++column) {
        cells.push_back(text == texts.end() ? makeCell({}) : makeCell(*text++));
        if (key && column < keyedCells)
            cells.back()->setData(DataHolder::kKeyRole, *key);
    }

    const int place = placeFor(cells, row == ListBox::kAtEnd ? table->rowCount() : row);
    // A sort function may have destroyed the widget.
    table = widget();
    if (!table)
        return -1;
    return writeRow(place, [&] {
        table->insertRow(place);
        for (int column = 0; column < cellCount; ++column) {
            table->setItem(place, column, cells[column].release());
            refit(column);
        }
        addCheckBox(*table->item(place, 0));
    });
}

void ListBoxImpl::removeRows(FollowedRows rows)
{
    // Qt would commit the edit in the middle of the removal, and sorting could then put another row in its place.
    if (std::find(rows.begin(), rows.end(), follow(withWidgetOr(-1, &QTableWidget::currentRow))) != rows.end())
        cancelEditing();

    std::vector<int> numbers;
    for (const FollowedRow& row : rows) {
        if (row.isValid())
            numbers.push_back(row.row());
    }
    std::sort(numbers.begin(), numbers.end());
    // Qt visits every followed row for each removal.
    rows.clear();

    std::vector<Run> runs = runsFromTheBottom(numbers);
    // Each removal also visits every remaining row, so many runs are made into one.
    if (const auto count = static_cast<int>(numbers.size()); runs.size() > kFewRuns && gatherAtEnd(numbers))
        runs = {{widget()->rowCount() - count, count}};
    for (const Run& run : runs)
        withWidget([run](ListBoxQt& table) { table.model()->removeRows(run.first, run.count); });
}

bool ListBoxImpl::DeleteItem(int row)
{
    ListBoxQt* table = widget();
    if (!table)
        return true;
    if (comparing || !cell(row, 0))
        return false;

    FollowedRows doomed{follow(row)};
    if (!singleSelection && selectedRows().empty())
        table->setCurrentCell(hasRow(row + 1) ? row + 1 : row - 1, 0);
    removeRows(std::move(doomed));
    return true;
}

bool ListBoxImpl::DeleteItems(int first, int count)
{
    if (!widget())
        return true;
    if (comparing || !cell(first, 0))
        return false;
    // A run that reaches past the last row removes nothing, and still answers true.
    if (count > widget()->rowCount() - first)
        return true;

    FollowedRows doomed;
    for (int row = first; row < first + count; ++row)
        doomed.push_back(follow(row));
    removeRows(std::move(doomed));
    return true;
}

bool ListBoxImpl::DeleteSelItems()
{
    ListBoxQt* table = widget();
    if (!table || comparing)
        return false;

    const std::vector<Run> runs = runsFromTheBottom(selectedRows());
    FollowedRows doomed;
    for (const Run& run : runs) {
        for (int row = run.first; row < run.first + run.count; ++row)
            doomed.push_back(follow(row));
    }

    // Qt would go through the whole selection for each run, so it is dropped beforehand and reported from here.
    if (runs.size() > 1) {
        QSignalBlocker unreported(table);
        table->clearSelection();
        unreported.unblock();
        reportSelectionChange(doomed);
    }
    removeRows(std::move(doomed));
    return true;
}

void ListBoxImpl::Clear()
{
    if (comparing)
        return;
    cancelEditing();
    ListBox* control = owner();
    if (!control) {
        emptyTable(); // Nothing is reported without a control.
        return;
    }

    // Emptying the table clears its selection model, which reports the rows that were selected.
    const auto withoutSelectionChanged = control->SelectionChanged.blockScoped();
    const auto withoutRowSelectionChanged = control->RowSelectionChanged.blockScoped();
    emptyTable();
}

void ListBoxImpl::emptyTable()
{
    ListBoxQt* table = widget();
    if (!table)
        return;

    table->clearContents();
    table->setRowCount(0);
    for (int column = 0; column < columnsCount; ++column)
        refit(column);
}

void ListBoxImpl::moveRows(const std::vector<int>& rows, int target)
{
    FollowedRows sources = follow(rows);
    const Changes changes = copyRows(sources, target);
    if (changes.empty())
        return;
    for (const auto& [row, count] : changes)
        reportChanges(row, count);
    removeRows(std::move(sources));
}

ListBoxImpl::Changes ListBoxImpl::copyRows(const FollowedRows& rows, int target)
{
    ListBoxQt* table = widget();
    if (!table || !table->model()->insertRows(target, static_cast<int>(rows.size())))
        return {};

    Changes changes;
    for (const FollowedRow& source : rows) {
        const int count = holdChanges([&] {
            for (int column = 0; column < table->columnCount(); ++column) {
                if (QTableWidgetItem* item = table->takeItem(source.row(), column))
                    table->setItem(target, column, item);
            }
        });
        changes.emplace_back(follow(target++), count);
    }
    return changes;
}

int ListBox::AddItem(const std::wstring& text, any data)
{
    return InsertItem(Count(), text, std::move(data));
}

int ListBox::AddItemEx(const Texts& texts, any data)
{
    return InsertItemEx(Count(), texts, std::move(data));
}

int ListBox::AddRow(const Texts& texts, Datas datas)
{
    return InsertRow(Count(), texts, std::move(datas));
}

int ListBox::InsertItem(int row, const std::wstring& text, any data)
{
    return d->insertRow(row, {text}, 1, datasOf(std::move(data)), 1);
}

int ListBox::InsertItemEx(int row, const Texts& texts, any data)
{
    return d->insertRow(row, texts, d->columnsCount, datasOf(std::move(data)), d->columnsCount);
}

int ListBox::InsertRow(int row, const Texts& texts, Datas datas)
{
    const auto keyedCells = static_cast<int>(datas.size());
    return texts.empty() ? -1 : d->insertRow(row, texts, d->columnsCount, std::move(datas), keyedCells);
}

bool ListBox::DeleteItem(int row)
{
    return d->DeleteItem(row);
}

bool ListBox::DeleteItems(int first, int count)
{
    return d->DeleteItems(first, count);
}

bool ListBox::DeleteSelItems()
{
    return d->DeleteSelItems();
}

void ListBox::Clear()
{
    d->Clear();
}

int ListBox::Count() const
{
    return d->withWidgetOr(-1, &QTableWidget::rowCount);
}

} // namespace VUVUre
