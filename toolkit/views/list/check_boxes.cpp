/// \file
/// The check box in each row's first cell.

#include "toolkit/views/list/list_box_impl.h"

namespace VUVUre {

void ListBoxImpl::addCheckBox(QTableWidgetItem& first) const
{
    using Mode = ListBox::CheckMode;
    if (checkMode == Mode::ToggleOnPress || checkMode == Mode::FollowsSelection)
        first.setFlags(first.flags() & ~Qt::ItemIsUserCheckable);
    if (checkMode != Mode::None)
        first.setCheckState(Qt::Unchecked);
}

void ListBoxImpl::SetCheck(int row, bool check)
{
    if (checkMode != ListBox::CheckMode::None)
        writeCell(row, 0,
                  [check](QTableWidgetItem& first) { first.setCheckState(check ? Qt::Checked : Qt::Unchecked); });
}

bool ListBoxImpl::GetCheck(int row) const
{
    const QTableWidgetItem* first = cell(row, 0);
    return checkMode != ListBox::CheckMode::None && first && first->checkState() == Qt::Checked;
}

std::vector<int> ListBoxImpl::checkedRows() const
{
    std::vector<int> rows;
    for (int row = 0; hasRow(row); ++row) {
        if (GetCheck(row))
            rows.push_back(row);
    }
    return rows;
}

void ListBox::SetCheckMode(CheckMode mode)
{
    d->checkMode = mode;
}

ListBox::CheckMode ListBox::GetCheckMode() const
{
    return d->checkMode;
}

void ListBox::SetCheck(int row, bool check)
{
    d->SetCheck(row, check);
}

bool ListBox::GetCheck(int row) const
{
    return d->GetCheck(row);
}

ListBox::Texts ListBox::CheckedItems() const
{
    return d->firstTexts(d->checkedRows());
}

std::list<int> ListBox::CheckedItemsIndexes() const
{
    const std::vector<int> rows = d->checkedRows();
    return {rows.begin(), rows.end()};
}

} // namespace VUVUre
