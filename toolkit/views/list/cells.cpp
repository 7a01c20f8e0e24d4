/// \file
/// Reading and writing cells: their texts and the caller's data.

#include "toolkit/core/strings.h"
#include "toolkit/views/item_data.h"
#include "toolkit/views/list/cell_item.h"
#include "toolkit/views/list/list_box_impl.h"
#include "toolkit/views/list/sort_pause.h"

#include <QScopedValueRollback>

#include <utility>

namespace VUVUre {
namespace {

/// Drops the data of a row that has its first cell; false when there was none.
bool dropRowData(ListBoxImpl& list, int row)
{
    const int key = dataKeyOf(*list.cell(row, 0));
    for (int column = 0; column < list.columnsCount; ++column) {
        if (QTableWidgetItem* cell = list.cell(row, column))
            cell->setData(DataHolder::kKeyRole, DataHolder::kRemovedKey);
    }
    return list.itemData.RemoveData(key);
}

} // namespace

bool ListBoxImpl::hasRow(int row) const
{
    return row >= 0 && row < withWidget(&QTableWidget::rowCount);
}

QTableWidgetItem* ListBoxImpl::cell(int row, int column) const
{
    return hasColumn(column) ? withWidget(&QTableWidget::item, row, column) : nullptr;
}

std::wstring ListBoxImpl::GetText(int row, int column) const
{
    const QTableWidgetItem* item = cell(row, column);
    return item ? toWString(item->text()) : std::wstring();
}

ListBox::Texts ListBoxImpl::firstTexts(const std::vector<int>& rows) const
{
    ListBox::Texts texts;
    for (const int row : rows)
        texts.push_back(GetText(row, 0));
    return texts;
}

std::unique_ptr<CustomQTableWidgetItem> ListBoxImpl::makeCell(const std::wstring& text) const
{
    return std::make_unique<CustomQTableWidgetItem>(toQString(text), link());
}

QTableWidgetItem& ListBoxImpl::ensureCell(int row, int column)
{
    if (!cell(row, column))
        widget()->setItem(row, column, makeCell({}).release());
    return *cell(row, column);
}

int ListBoxImpl::writeRow(int row, const std::function<void()>& write)
{
    const int changes = holdChanges(write);
    const FollowedRow written = follow(row);
    keepInOrder(row);
    reportChanges(written, changes);
    return written.row();
}

bool ListBoxImpl::writeCell(int row, int column, const std::function<void(QTableWidgetItem&)>& write)
{
    QTableWidgetItem* item = cell(row, column);
    if (item)
        writeRow(row, [&] { write(*item); });
    return item != nullptr;
}

bool ListBoxImpl::setContent(int row, int column, Qt::ItemDataRole role, const QVariant& value)
{
    return writeCell(row, column, [&](QTableWidgetItem& item) {
        item.setData(role, value);
        refit(column);
    });
}

int ListBoxImpl::holdChanges(const std::function<void()>& write)
{
    ListBoxQt& table = requireWidget();
    // Without a pending layout, Qt measures every row again after each change, to find the cell to repaint.
    table.scheduleDelayedItemsLayout();
    const SortPause pause(table);
    const QScopedValueRollback<std::optional<int>> counting(m_heldChanges, 0);
    write();
    return *m_heldChanges;
}

void ListBoxImpl::onCellChanged(int row, int column)
{
    if (!widget()->item(row, column))
        return;
    if (m_heldChanges)
        ++*m_heldChanges;
    else
        fire(&ListBox::ItemChanged, row);
}

void ListBoxImpl::reportChanges(const FollowedRow& row, int count)
{
    for (int change = 0; change < count && row.isValid(); ++change)
        fire(&ListBox::ItemChanged, row.row());
}

std::wstring ListBox::GetItem(int row, int column) const
{
    return d->GetText(row, column);
}

ListBox::Texts ListBox::GetItemEx(int row) const
{
    Texts texts;
    for (int column = 0; column < d->columnsCount; ++column) {
        if (const QTableWidgetItem* cell = d->cell(row, column))
            texts.push_back(toWString(cell->text()));
    }
    return texts;
}

bool ListBox::SetItemText(int row, const std::wstring& text)
{
    return SetItemText(row, 0, text);
}

bool ListBox::SetItemText(int row, int column, const std::wstring& text)
{
    return d->setContent(row, column, Qt::DisplayRole, toQString(text));
}

bool ListBox::SetItemTextEx(int row, const Texts& texts)
{
    if (!d->hasRow(row))
        return false;

    d->writeRow(row, [&] {
        int column = 0;
        for (auto text = texts.begin(); text != texts.end() && d->hasColumn(column); ++text, ++column) {
            d->ensureCell(row, column).setText(toQString(*text));
            d->refit(column);
        }
    });
    return true;
}

int ListBox::GetItemIndex(const std::wstring& text) const
{
    const QString wanted = toQString(text);
    const int rows = Count();
    for (int column = 0; column < d->columnsCount; ++column) {
        for (int row = 0; row < rows; ++row) {
            const QTableWidgetItem* cell = d->cell(row, column);
            if (cell && cell->text().compare(wanted, Qt::CaseInsensitive) == 0)
                return row;
        }
    }
    return -1;
}

int ListBox::FindString(const std::wstring& text, int start) const
{
    const QString prefix = toQString(text);
    const int rows = Count();
    const int first = d->hasRow(start) ? start + 1 : 0;
    for (int step = 0; step < rows; ++step) {
        const int row = (first + step) % rows;
        const QTableWidgetItem* cell = d->cell(row, 0);
        if (cell && cell->text().startsWith(prefix, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

any ListBox::GetItemData(int row) const
{
    return GetItemDataEx(row, 0);
}

any ListBox::GetItemDataEx(int row, int column) const
{
    const QTableWidgetItem* first = d->cell(row, 0);
    return first ? d->itemData.GetData(dataKeyOf(*first), column) : any();
}

bool ListBox::SetItemData(int row, any data)
{
    return d->writeCell(row, 0, [&](QTableWidgetItem& first) {
        dropRowData(*d.shared(), row);
        first.setData(DataHolder::kKeyRole, d->itemData.AddData(std::move(data), 0));
    });
}

bool ListBox::SetItemDataEx(int row, int column, any data)
{
    QTableWidgetItem* first = d->cell(row, 0);
    return first && d->writeCell(row, column, [&](QTableWidgetItem& cell) {
        const int key = d->itemData.SetData(dataKeyOf(*first), column, std::move(data));
        first->setData(DataHolder::kKeyRole, key);
        cell.setData(DataHolder::kKeyRole, key);
    });
}

bool ListBox::RemoveItemData(int row)
{
    bool removed = false;
    d->writeCell(row, 0, [&](QTableWidgetItem&) { removed = dropRowData(*d.shared(), row); });
    return removed;
}

} // namespace VUVUre
