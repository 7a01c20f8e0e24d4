/*
 * Covers the rows of a list: adding and changing them, the data kept for their cells, searching,
 * selecting and deleting. Many tests give each row a single letter, so that the whole list can be
 * compared as one string. Others connect handlers that clear the list or destroy the control while
 * it is still at work, and then check that the call returns an orderly result. The last two
 * separate the control from its widget, once in each direction.
 */
#include "tests/toolkit/views/list/list_fixture.h"
#include "toolkit/core/exception.h"

#include <climits>

namespace VUVUre {
namespace {

using ListRows = ListTest;

TEST_F(ListRows, OnlyRowsWithSeveralTextsHaveEveryCell)
{
    list->SetColumnsCount(3);
    EXPECT_EQ(list->AddItem(L"a", {}), 0);
    EXPECT_EQ(list->InsertItemEx(ListBox::kAtEnd, {L"Größe 𝄞"}, {}), 1);
    // Inserting at the top moves the two earlier rows to 1 and 2. The fourth text has no column
    // and is dropped.
    EXPECT_EQ(list->InsertRow(0, {L"1", L"2", L"3", L"4"}, {}), 0);
    EXPECT_THAT(list->GetItemEx(0), ElementsAre(L"1", L"2", L"3"));
    EXPECT_THAT(list->GetItemEx(1), ElementsAre(L"a"));
    EXPECT_THAT(list->GetItemEx(2), ElementsAre(L"Größe 𝄞", L"", L""));

    // AddItem made only the first cell, so there is no second one to change yet. Setting several
    // texts at once creates the missing cells, and the same call then succeeds.
    EXPECT_FALSE(list->SetItemText(1, 1, L"x"));
    EXPECT_TRUE(list->SetItemTextEx(1, {L"b", L"c", L"d", L"not for the next row"}));
    EXPECT_TRUE(list->SetItemText(1, 1, L"x"));
    EXPECT_THAT(list->GetItemEx(1), ElementsAre(L"b", L"x", L"d"));
    EXPECT_EQ(list->GetItem(2, 0), L"Größe 𝄞");
}

TEST_F(ListRows, RowsThatDoNotExistAreRefused)
{
    fill(L"ab");
    // With two rows, 3 lies past the place behind the last row, and a row without texts is refused
    // as well.
    EXPECT_EQ(list->InsertItem(3, L"x", 1), -1);
    EXPECT_EQ(list->InsertItemEx(-2, {L"x"}, 1), -1);
    EXPECT_EQ(list->AddRow({}, {1}), -1);
    EXPECT_FALSE(list->SetItemTextEx(2, {L"x"}));
    EXPECT_FALSE(list->SetItemData(2, 1));
    EXPECT_FALSE(list->SetItemDataEx(0, 1, 1));
    EXPECT_FALSE(list->DeleteItem(2));
    EXPECT_FALSE(list->DeleteItems(2, 1));
    EXPECT_FALSE(list->DeleteItems(-1, 1));
    // A run past the last row removes nothing, and that is no failure.
    for (const int count : {2, INT_MAX, 0, -1, INT_MIN})
        EXPECT_TRUE(list->DeleteItems(1, count)) << count;
    EXPECT_FALSE(list->EnsureVisible(2));
    EXPECT_EQ(texts(), L"ab");
}

TEST_F(ListRows, DataIsKeptForEachColumn)
{
    list->SetColumnsCount(3);
    // The first column gets an empty value, which reads the same as no data.
    list->AddRow({L"a"}, {any(), 11});
    list->AddItemEx({L"b"}, 20);
    EXPECT_TRUE(list->GetItemData(0).empty());
    EXPECT_EQ(any_cast<int>(list->GetItemDataEx(0, 1)), 11);

    // Sets the data of the whole row anew: the 11 in column 1 is gone afterwards.
    EXPECT_TRUE(list->SetItemData(0, 10));
    EXPECT_EQ(any_cast<int>(list->GetItemData(0)), 10);
    EXPECT_TRUE(list->GetItemDataEx(0, 1).empty());

    // The first call finds data to remove and the second does not. The row can still take data for
    // a single column after that.
    EXPECT_TRUE(list->RemoveItemData(1));
    EXPECT_FALSE(list->RemoveItemData(1));
    EXPECT_TRUE(list->SetItemDataEx(1, 2, 22));
    EXPECT_EQ(any_cast<int>(list->GetItemDataEx(1, 2)), 22);
    EXPECT_TRUE(list->GetItemData(1).empty());
}

TEST_F(ListRows, SearchesIgnoreCase)
{
    list->SetColumnsCount(2);
    list->AddItemEx({L"Pear", L"plum"}, {});
    list->AddItemEx({L"Plum", L"fig"}, {});
    list->AddItem(L"Peach", {});

    // The first column is searched through all rows before the second, so the Plum in row 1 comes
    // before the plum in row 0. The whole text has to match, so Pe finds nothing.
    EXPECT_EQ(list->GetItemIndex(L"PLUM"), 1);
    EXPECT_EQ(list->GetItemIndex(L"Fig"), 1);
    EXPECT_EQ(list->GetItemIndex(L"Pe"), -1);
    // FindString compares beginnings, in the first column only. It starts behind the given row and
    // wraps around, and looks at that row last: from row 1, pl passes the rows 2 and 0 and ends at
    // 1.
    EXPECT_EQ(list->FindString(L"pe", -1), 0);
    EXPECT_EQ(list->FindString(L"pe", 0), 2);
    EXPECT_EQ(list->FindString(L"pe", 2), 0);
    EXPECT_EQ(list->FindString(L"pl", 1), 1);
    EXPECT_EQ(list->FindString(L"fig", 0), -1);
}

TEST_F(ListRows, ScatteredSelectionIsReportedAndDeletedFromTheBottom)
{
    fill(L"0123456789");
    list->SetSingleSelection(false);
    for (const int row : {1, 2, 3, 7})
        list->SetSel(row, true);
    std::wstring reported;
    // Connected after the selection is made, so only the deletion is reported. The text can still
    // be read in the handler, which means that the report comes before the row goes.
    list->RowSelectionChanged.connect([&](int row) { reported += list->GetItem(row, 0); });

    EXPECT_TRUE(list->DeleteSelItems());
    // Row 7 goes first and then the run from 1 to 3, so the numbers of the rows still to be
    // deleted stay valid.
    EXPECT_EQ(reported, L"7123");
    EXPECT_EQ(texts(), L"045689");
    EXPECT_THAT(list->SelectedItems(), IsEmpty());
}

TEST_F(ListRows, ManyScatteredRowsGoWithoutDisturbingTheRest)
{
    std::wstring kept;
    list->SetSingleSelection(false);
    // Each letter is followed by a selected # row, which gives 58 separate rows to delete. The
    // letters run backwards, so that sorting has to reverse them later.
    for (wchar_t letter = L'z'; letter >= L'A'; --letter) {
        kept += letter;
        fill({letter, L'#'});
        list->SetSel(list->Count() - 1, true);
    }
    // Makes the # below x the current row. When it is deleted, x becomes current.
    list->SetSel(5, true);

    list->DeleteSelItems();
    EXPECT_EQ(texts(), kept);
    EXPECT_EQ(list->GetItem(table->currentRow(), 0), L"x");
    list->SortColumn(0, ListBox::SortMode::Ascending, true);
    // The range from A to z includes the signs between Z and a, so this also fixes the order by
    // character code.
    EXPECT_EQ(texts(), std::wstring(kept.rbegin(), kept.rend()));
}

TEST_F(ListRows, DeletingFromAnEmptyMultipleSelectionSelectsANeighbour)
{
    fill(L"abcd");
    list->SetSingleSelection(false);
    // Nothing is selected, so the row that moves into the gap is selected. When the last row is
    // deleted below, the new last row is taken instead.
    list->DeleteItem(1);
    EXPECT_THAT(list->SelectedItems(), ElementsAre(L"c"));

    list->ClearSel();
    list->DeleteItem(2);
    EXPECT_THAT(list->SelectedItems(), ElementsAre(L"c"));
    EXPECT_EQ(texts(), L"ac");
}

TEST_F(ListRows, ClearedSelectionIsNeverReported)
{
    fill(L"abc");
    list->SetSel(2, true);
    watchSelection();
    // The selected row vanishes here without a signal. The log must hold only the selection made
    // after refilling.
    list->Clear();
    fill(L"xyz");
    list->SetSel(0, true);
    EXPECT_THAT(log.take(), ElementsAre("row(0)", "selection"));
    EXPECT_EQ(texts(), L"xyz");

    list->SetColumnsCount(2);
    EXPECT_THAT(log.take(), IsEmpty()) << "a new number of columns clears the rows too";
    EXPECT_EQ(list->Count(), 0);
}

// The signal comes when both texts are in place. The handler then removes the row, so AddRow has
// no row to name and answers -1.
TEST_F(ListRows, HandlersSeeWholeRowsAndMayRemoveThem)
{
    list->SetColumnsCount(2);
    list->ItemChanged.connect([&](int row) {
        EXPECT_THAT(list->GetItemEx(row), ElementsAre(L"a", L"b"));
        list->Clear();
    });
    EXPECT_EQ(list->AddRow({L"a", L"b"}, {1, 2}), -1);
    EXPECT_EQ(list->Count(), 0);
}

TEST_F(ListRows, ControlWithoutItsWidgetIsNeutral)
{
    fill(L"a");
    // From here on table and header point to destroyed widgets, so the test uses only the control.
    form.destroyWidgets();

    list->Clear();
    list->SetColumnsCount(2);
    list->SetSel(0, true);
    list->ShowSelection(false);
    list->DisableSortingForRow(-1);
    list->SetHeaderPictureAlign(0, ListBox::HeaderStyle::PictureAfterText);
    list->ResizeColumnToContent(0, true);
    addRowButton(Qt::red);
    EXPECT_EQ(list->Count(), -1);
    EXPECT_EQ(list->AddItem(L"b", {}), -1);
    EXPECT_EQ(list->FindString(L"a", 0), -1);
    EXPECT_EQ(list->HitTest({}, nullptr, nullptr), -1);
    EXPECT_FALSE(list->SetItemText(0, L"b"));
    EXPECT_FALSE(list->IsSingleSelection());
    EXPECT_FALSE(list->DeleteSelItems());
    // Deleting a row and sorting answer true even without a widget, unlike the other calls that
    // report success. Converting a point has no neutral answer and throws.
    EXPECT_TRUE(list->DeleteItem(0));
    EXPECT_TRUE(list->SortColumn(0, true));
    EXPECT_THROW(list->ScreenToClient({}), AgnosticUIException);
}

TEST(ListLifetime, WidgetOutlivesAControlThatDiesInAHandler)
{
    test::Placed<ListBox, QTableWidget> list;
    list->SetEditItems(ListBox::Editable::FirstColumn);
    list->SetColumnSortFunc(0, [](auto&&...) { return false; });
    list->AddItem(L"a", 1);
    list->AddItem(L"b", 2);
    list.show();
    // Clears the selection before the handler is connected, so that SetSel makes a real change and
    // the handler first runs there.
    list->ClearSel();
    list->RowSelectionChanged.connect([&](int) { list.control.reset(); });
    // The control is destroyed during this call, so list-> must not be used after it. The rest of
    // the test works on the widget alone.
    list->SetSel(1, true);

    int doubleClicks = 0;
    QObject::connect(list.widget, &QAbstractItemView::doubleClicked, [&] { ++doubleClicks; });

    // Sorting, clicking and painting must all work without the control, whose sort function was
    // set earlier.
    list.widget->sortByColumn(0, Qt::DescendingOrder);
    const QPoint firstCell(5, 5);
    QTest::mouseClick(list.widget->viewport(), Qt::LeftButton, {}, firstCell);
    // Through the window, which makes a double click of two presses, and the view then asks for an editor.
    QTest::mouseDClick(list.window.windowHandle(), Qt::LeftButton, {},
                       list.widget->viewport()->mapTo(&list.window, firstCell));
    list.widget->viewport()->repaint();
    // Shows that the double click did reach the view, and so that the request for an editor was
    // really made.
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(list.control, nullptr);
    EXPECT_EQ(list.widget->item(0, 0)->text(), "b");
}

} // namespace
} // namespace VUVUre
