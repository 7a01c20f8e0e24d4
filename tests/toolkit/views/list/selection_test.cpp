/*
 * Drives a ListBox with clicks, keys, drags and direct calls, then compares its signals and its
 * selected or checked rows with the expected ones. Both suites are aliases of the fixture
 * ListTest. A test attaches its log after any set-up whose signals it wants left out, and take()
 * empties the log, so an expectation covers only what happened since the last one.
 */
#include "tests/toolkit/views/list/list_fixture.h"

namespace VUVUre {
namespace {

using ListSelection = ListTest;
using ListCheckBoxes = ListTest;
using CheckMode = ListBox::CheckMode;

// A single selection reports the row that loses it before the row that gains it, with a
// "selection" after each. Row 3 was added with one text, so its second column has no cell: a click
// there selects the row but gives no "clicked".
TEST_F(ListSelection, ClickReportsTheOldRowThenTheNew)
{
    list->SetColumnsCount(2);
    fill(L"abc");
    list->AddItem(L"d", {});
    click(onCell(2));
    watchSelection();
    log.watch(list->RowClicked, "clicked").watch(list->RowDoubleClicked, "double");

    click(onCell(0, 1));
    EXPECT_THAT(log.take(), ElementsAre("row(2)", "selection", "row(0)", "selection", "clicked(0)"));
    click(onCell(3, 1));
    EXPECT_THAT(log.take(), ElementsAre("row(0)", "selection", "row(3)", "selection"));
    list->ClearSel();
    EXPECT_THAT(log.take(), ElementsAre("row(3)", "selection"));
    doubleClick(onCell(1));
    EXPECT_THAT(log.take(), testing::Contains("double(1)"));
}

// The row to deselect must be known by its present place, not by the number it was selected under:
// "b" is selected at 0, pushed to 1 by the insertion, and reported as row(1).
TEST_F(ListSelection, ReportsFollowRowsThatHaveMoved)
{
    fill(L"bc");
    list->SetSel(0, true);
    log.watch(list->RowSelectionChanged, "row");

    list->InsertItem(0, L"a", {});
    list->SetSel(0, true);
    EXPECT_THAT(log.take(), ElementsAre("row(1)", "row(0)"));
    list->SortColumn(0, ListBox::SortMode::Descending, true);
    list->SetSel(0, true);
    EXPECT_THAT(log.take(), ElementsAre("row(2)", "row(0)"));
}

TEST_F(ListSelection, SelectingFromAHandlerStartsNoFurtherSignals)
{
    fill(L"abc");
    list->SetSingleSelection(false);
    log.watch(list->RowSelectionChanged, "row");
    // The handler's own selection of row 2 takes effect but is not reported, which also keeps the
    // handler from being called by itself without end.
    list->SelectionChanged.connect([&] { list->SetSel(2, true); });

    list->SetSel(0, true);
    EXPECT_THAT(log.take(), ElementsAre("row(0)"));
    EXPECT_THAT(list->SelectedItemsIndexes(), ElementsAre(0, 2));
    list->SetSel(0, false);
    EXPECT_THAT(log.take(), ElementsAre("row(0)"));
}

TEST_F(ListSelection, GesturesOfMultipleSelectionAreEnclosed)
{
    fill(L"ab");
    list->SetSingleSelection(false);
    watchSelection();

    click(onCell(0));
    EXPECT_THAT(log.take(), ElementsAre("started", "row(0)", "selection", "finished"));
    // Row 0 is already selected, so selecting all reports only row 1.
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_THAT(log.take(), ElementsAre("started", "row(1)", "selection", "finished"));
    list->ClearSel();
    EXPECT_THAT(log.take(), ElementsAre("started", "row(0)", "selection", "row(1)", "selection", "finished"));
}

TEST_F(ListSelection, PressOnSeveralSelectedRowsLeavesOneAndExtendsNothing)
{
    fill(L"abcde");
    list->SetSingleSelection(false);
    drag(onCell(0), onCell(2));
    EXPECT_THAT(list->SelectedItemsIndexes(), ElementsAre(0, 1, 2));

    // A drag that starts on one of several selected rows does not sweep: it reduces the selection
    // to row 1 and ignores the way to row 4.
    drag(onCell(1), onCell(4));
    EXPECT_THAT(list->SelectedItemsIndexes(), ElementsAre(1));
    click(onCell(3), Qt::ControlModifier);
    EXPECT_THAT(list->SelectedItemsIndexes(), ElementsAre(1, 3));
    click(belowRows());
    EXPECT_THAT(list->SelectedItemsIndexes(), IsEmpty());
}

// In this mode selecting a row normally checks it; a selection that comes from gaining focus must
// not.
TEST_F(ListSelection, FocusSelectsTheCurrentRowWithoutCheckingIt)
{
    list->SetCheckMode(CheckMode::FollowsSelection);
    fill(L"ab");
    list->SelectItemOnSetFocus(false);
    press(Qt::Key_Tab);
    ASSERT_TRUE(table->hasFocus());
    EXPECT_THAT(list->SelectedItems(), IsEmpty());

    list->SelectItemOnSetFocus(true);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    EXPECT_THAT(list->SelectedItems(), ElementsAre(L"a"));
    EXPECT_THAT(list->CheckedItems(), IsEmpty());
}

TEST_F(ListSelection, TypingSearchesUnlessSwitchedOff)
{
    fill(L"abc");
    table->setFocus();
    list->SetAutomaticSearch(false);
    QTest::keyClick(table, 'c');
    // Focus alone has selected "a", and with the search off the key leaves it there.
    EXPECT_THAT(list->SelectedItems(), ElementsAre(L"a"));

    list->SetAutomaticSearch(true);
    QTest::keyClick(table, 'c');
    EXPECT_THAT(list->SelectedItems(), ElementsAre(L"c"));
}

TEST_F(ListSelection, DroppedRowsMoveWholeAndEndSorting)
{
    list->SetColumnsCount(2);
    list->SetSingleSelection(false);
    list->SortColumn(0, ListBox::SortMode::Ascending, true);
    for (const wchar_t* name : {L"0", L"1", L"2", L"4"})
        list->AddItemEx({name, name}, {});
    list->AddItem(L"3", 3);

    // Sorting has put "3" at row 3, so "1" and "3" are dragged. They land ahead of row 0 in their
    // old order, with the missing second cell (shown as "-") and the item data.
    list->SetSel(1, true);
    list->SetSel(3, true);
    table->dropSelectedRows(onCell(0));
    EXPECT_EQ(texts(0), L"13024");
    EXPECT_EQ(texts(1), L"1-024");
    EXPECT_EQ(any_cast<int>(list->GetItemData(1)), 3);
    EXPECT_FALSE(list->IsSortingEnabled());

    // The dropped rows arrive unselected: only "1" and "0" move now. Had "3" kept its selection,
    // the result would be "24130".
    list->SetSel(0, true);
    list->SetSel(2, true);
    table->dropSelectedRows(belowRows());
    EXPECT_EQ(texts(), L"32410");
}

// The table accepts drops while either switch is on, so turning one off must not cancel the other.
// IsAcceptDrops() answers for the caller's switch alone.
TEST_F(ListSelection, EitherRowDraggingOrTheCallerMakesItAcceptDrops)
{
    list->EnableRowsDragAndDrop(true);
    list->SetAcceptDrops(false);
    EXPECT_TRUE(table->acceptDrops());
    EXPECT_FALSE(list->IsAcceptDrops());

    list->SetAcceptDrops(true);
    list->EnableRowsDragAndDrop(false);
    EXPECT_TRUE(table->acceptDrops());
    list->SetAcceptDrops(false);
    EXPECT_FALSE(table->acceptDrops());
}

TEST_F(ListCheckBoxes, EachModeHasItsOwnWaysToCheck)
{
    const struct {
        CheckMode mode;
        ListBox::Texts checked;
    } cases[] = {
        {CheckMode::None, {}},
        {CheckMode::UserCheckable, {L"a", L"c", L"e"}},
        {CheckMode::ToggleOnPress, {L"a", L"e"}},
        {CheckMode::FollowsSelection, {L"a", L"b", L"d", L"e"}},
    };
    table->setFocus();
    for (const auto& [mode, checked] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        list->Clear();
        list->SetCheckMode(mode);
        fill(L"abcdef");

        // Two clicks on one box cancel out, so "f" is unchecked in every mode.
        click(onCheckBox(5));
        click(onCheckBox(5));
        click(onCheckBox(0));
        click(onCell(1));
        // Down moves from "b" to "c", and Space then checks "c" only under UserCheckable.
        press(Qt::Key_Down);
        press(Qt::Key_Space);
        list->SetSel(3, true);
        list->SetCheck(4, true);
        EXPECT_EQ(list->CheckedItems(), checked);
    }
}

TEST_F(ListCheckBoxes, FollowARangeThatIsExtendedOrSwept)
{
    list->SetCheckMode(CheckMode::FollowsSelection);
    list->SetSingleSelection(false);
    fill(L"abcde");

    click(onCell(1));
    click(onCell(4), Qt::ShiftModifier);
    EXPECT_THAT(list->CheckedItemsIndexes(), ElementsAre(1, 2, 3, 4));

    press(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_THAT(list->CheckedItems(), ElementsAre(L"b", L"c", L"d"));

    list->InsertItem(0, L"new", {});
    list->SetCheck(5, true);
    // Before the sweep "b" to "e" are checked. It reaches "c" at row 3 and shrinks back to row 1,
    // which unchecks "b" and "c", while "d" and "e", never swept, keep their checks.
    QTest::mousePress(window(), Qt::LeftButton, {}, moveTo(onCell(0)));
    moveTo(onCell(3));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, moveTo(onCell(1)));
    EXPECT_THAT(list->CheckedItems(), ElementsAre(L"new", L"a", L"d", L"e"));
}

} // namespace
} // namespace VUVUre
