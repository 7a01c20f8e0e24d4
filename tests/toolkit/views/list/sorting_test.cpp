/*
 * Checks the order of a ListBox's rows after sorting, inserting, changing, deleting and excluding
 * rows. Where many random rows are involved, the expected order comes from std::stable_sort on a
 * copy or from a repeated full sort, and fixed seeds make each run the same. Most other tests use
 * one-letter rows, so that texts() spells out the order of a column. The later tests let signal
 * handlers and sort functions call back into the list while it is at work.
 */
#include "tests/toolkit/views/list/list_fixture.h"

#include <algorithm>
#include <functional>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace VUVUre {
namespace {

using ListSorting = ListTest;
constexpr auto kAscending = ListBox::SortMode::Ascending;
constexpr auto kDescending = ListBox::SortMode::Descending;

// Orders rows by their int data and ignores the texts. A row without data counts as 0, so it comes
// before rows with positive numbers.
bool byData(const std::wstring&, const any& left, const std::wstring&, const any& right)
{
    const auto number = [](const any& value) { return value.empty() ? 0 : any_cast<int>(value); };
    return number(left) < number(right);
}

TEST_F(ListSorting, NothingMovesUntilAColumnIsChosen)
{
    fill(L"bB");
    list->SortingEnable(true);
    fill(L"a");
    EXPECT_EQ(texts(), L"bBa");

    // The last argument tells whether case matters. Without it "b" and "B" are equal and keep
    // their order, hence "abB".
    list->SortColumn(0, kAscending, false);
    EXPECT_EQ(texts(), L"abB");
    // Without a mode, each call reverses the direction. Case now matters and capitals come before
    // small letters, so descending gives "baB" and the next call gives "Bab".
    list->SortColumn(0, true);
    EXPECT_EQ(texts(), L"baB");
    list->SortColumn(0, true);
    EXPECT_EQ(texts(), L"Bab");
}

TEST_F(ListSorting, ClickOnTheHeaderSorts)
{
    fill(L"bca");
    list->SetColumnName(0, L"Name");
    list->SortingEnable(true);
    log.watch(list->HeaderClicked, "header");

    click(onHeader(50));
    EXPECT_EQ(texts(), L"abc");
    click(onHeader(50));
    EXPECT_EQ(texts(), L"cba");
    EXPECT_THAT(log.take(), ElementsAre("header(0)", "header(0)"));
    // The second click left the order descending, so the new "d" goes straight to the top.
    EXPECT_EQ(list->AddItem(L"d", {}), 0);
}

TEST_F(ListSorting, OnlyTheListAsksTheSortFunction)
{
    fill(L"bca");
    list->SetColumnName(0, L"Name");
    list->SortingEnable(true);
    int calls = 0;
    // Sorting three rows takes at least two comparisons, so the throw is sure to be reached. The
    // count then stays at 2 unless something asks the function again.
    list->SetColumnSortFunc(0, [&calls](const std::wstring& left, const any&, const std::wstring& right, const any&) {
        if (++calls == 2)
            throw std::runtime_error("no order");
        return left < right;
    });

    click(onHeader(50));
    EXPECT_EQ(texts(), L"bca") << "a throw leaves the rows as they were";
    table->model()->sort(0, Qt::DescendingOrder);
    EXPECT_EQ(calls, 2) << "Qt's own sort moves nothing";
    EXPECT_EQ(texts(), L"bca");
    click(onHeader(50));
    EXPECT_EQ(texts(), L"cba") << "the second click sorts the other way";
}

// As texts, "10" would come before "9". The int and double values must be compared with each other
// as numbers: 9, 9.5, 10.
TEST_F(ListSorting, NumbersCompareAsNumbers)
{
    fill(L"abc");
    table->item(0, 0)->setData(Qt::DisplayRole, 10);
    table->item(1, 0)->setData(Qt::DisplayRole, 9.5);
    table->item(2, 0)->setData(Qt::DisplayRole, 9);
    list->SortColumn(0, kAscending, true);
    EXPECT_EQ(texts(), L"99.510");
}

// The wanted row matters only among equals. With 1, 1, 3 in ascending order, a new 1 asked for at
// row 1 lands between the equal ones, and one asked for at row 3 lands at row 2.
TEST_F(ListSorting, InsertedRowsLandWhereAStableSortPutsThem)
{
    list->SetColumnsCount(2);
    std::mt19937 random(1);
    for (const auto mode : {kAscending, kDescending}) {
        list->Clear();
        list->SortColumn(1, mode, true);
        std::vector<ListBox::Texts> expected;
        for (int id = 0; id < 100; ++id) {
            const int wanted = static_cast<int>(random() % (id + 1));
            ListBox::Texts row{std::to_wstring(id)};
            if (random() % 4 != 0)
                row.push_back(std::to_wstring(random() % 5));
            const int landed =
                row.size() == 1 ? list->InsertItem(wanted, row.front(), {}) : list->InsertItemEx(wanted, row, {});
            ASSERT_EQ(list->GetItemEx(landed), row);

            expected.insert(expected.begin() + wanted, row);
            std::stable_sort(expected.begin(), expected.end(), [mode](const auto& left, const auto& right) {
                // Rows without a second text come last in both directions and are equal among
                // themselves.
                if (left.size() == 1 || right.size() == 1)
                    return left.size() > right.size();
                // Descending swaps the operands instead of negating the result, so equal rows
                // still compare as equal and keep their order.
                return mode == kAscending ? left.back() < right.back() : right.back() < left.back();
            });
            ASSERT_EQ(expected[landed], row);
        }
    }
}

TEST_F(ListSorting, WritesStayInTheirRowAsItMoves)
{
    list->SetColumnsCount(2);
    list->SortColumn(0, kAscending, true);
    list->AddItemEx({L"a", L"1"}, {});
    list->AddItemEx({L"b", L"2"}, {});
    list->SetSel(0, true);
    log.watch(list->ItemChanged, "changed");

    // Writing "z" moves the row from 0 to 1 before "9" is written. The second write must follow
    // it, or "9" would end up in the row of "b"; both signals give the new row.
    list->SetItemTextEx(0, {L"z", L"9"});
    EXPECT_EQ(texts(0), L"bz");
    EXPECT_EQ(texts(1), L"29");
    EXPECT_THAT(log.take(), ElementsAre("changed(1)", "changed(1)"));
    EXPECT_THAT(list->SelectedItems(), ElementsAre(L"z"));
}

TEST_F(ListSorting, ChangedRowMovesWhereAFullSortPutsItAskingOnlyAboutItsPlace)
{
    constexpr int kRows = 1000;
    constexpr int kChanges = 40;
    list->SetColumnsCount(2);
    std::mt19937 random(2);
    // Six letters over a thousand rows make long runs of equals, and the number in the second
    // column tells those apart.
    const auto letter = [&random] { return std::wstring(1, static_cast<wchar_t>(L'a' + random() % 6)); };
    for (int id = 0; id < kRows; ++id)
        list->AddItemEx({letter(), std::to_wstring(id)}, {});
    long calls = 0;
    list->SetColumnSortFunc(0, [&calls](const std::wstring& left, const any&, const std::wstring& right, const any&) {
        ++calls;
        return left < right;
    });
    const auto rows = [this] {
        std::vector<std::pair<std::wstring, std::wstring>> all;
        all.reserve(static_cast<std::size_t>(list->Count()));
        for (int row = 0; row < list->Count(); ++row)
            all.emplace_back(list->GetItem(row, 0), list->GetItem(row, 1));
        return all;
    };

    for (const auto mode : {kAscending, kDescending}) {
        list->SortColumn(0, mode, true);
        // The full sort above is not counted, only the comparisons that the changes cause.
        calls = 0;
        for (int change = 0; change < kChanges; ++change) {
            const int row = static_cast<int>(random() % kRows);
            const std::wstring text = letter();
            auto expected = rows();
            // The new text is put in the old place before sorting, so ties are settled by where
            // the row was: in b, c, c, f, a last row changed to "c" stays last, and a first row
            // changed to "c" stays first.
            expected[static_cast<std::size_t>(row)].first = text;
            std::stable_sort(expected.begin(), expected.end(), [mode](const auto& left, const auto& right) {
                return mode == kAscending ? left.first < right.first : right.first < left.first;
            });

            list->SetItemText(row, text);
            ASSERT_EQ(rows(), expected) << "change " << change;
        }
        // A search by halves for each change, where a sort of all rows would ask some ten thousand times.
        EXPECT_LT(calls, kChanges * 30);
    }
}

TEST_F(ListSorting, SortFunctionSeesTheRowsData)
{
    list->SetColumnsCount(2);
    list->AddRow({L"a"}, {3, 30});
    list->AddRow({L"b"}, {1, 10});
    list->SortColumn(0, kAscending, true);
    list->SetColumnSortFunc(0, byData);
    // An empty function does not replace byData, and setting a function moves nothing by itself.
    // The order stays "ab" until the next row is added, which then sorts by data: b 1, c 2, a 3.
    list->SetColumnSortFunc(0, {});
    EXPECT_EQ(texts(), L"ab");

    EXPECT_EQ(list->AddRow({L"c"}, {2, 20}), 1);
    EXPECT_EQ(texts(), L"bca");
    EXPECT_EQ(any_cast<int>(list->GetItemDataEx(1, 1)), 20);

    list->SetItemData(1, 9);
    EXPECT_EQ(texts(), L"bac");
    // Row 1 is "a", which now counts as 0 and moves to the top. Only its first column's data is
    // removed, and the other rows keep theirs.
    list->RemoveItemData(1);
    EXPECT_EQ(texts(), L"abc");
    EXPECT_EQ(any_cast<int>(list->GetItemDataEx(1, 1)), 10);
    EXPECT_EQ(any_cast<int>(list->GetItemData(2)), 9);
}

TEST_F(ListSorting, ExcludedRowsStayOnTopInTheirOwnOrder)
{
    list->SetColumnsCount(2);
    fill(L"cazb");
    list->AddItem(L"m", {});
    list->DisableSortingForRow(2);
    list->DisableSortingForRow(4);
    // Row 0 is "z", already excluded, so nothing moves. Excluded rows stand in the order in which
    // they were excluded.
    list->DisableSortingForRow(0);
    EXPECT_EQ(texts(), L"zmcab");

    list->SortColumn(0, kAscending, true);
    EXPECT_EQ(texts(), L"zmabc");
    list->SortColumn(0, kDescending, true);
    EXPECT_EQ(list->InsertItem(0, L"~", {}), 2);
    // The rows from fill() tie in this column and keep the order "cba", while "~" has no cell
    // there and goes last. "m" has none either, but its exclusion holds it on top.
    list->SortColumn(1, kAscending, true);
    EXPECT_EQ(texts(), L"zmcba~");

    // Deleting "z" leaves one excluded row, so "a" must go to row 1, right below "m".
    list->DeleteItem(0);
    list->DisableSortingForRow(3);
    EXPECT_EQ(texts(), L"macb~");
}

TEST_F(ListSorting, ExcludingRowsKeepsTheOrderThatAFullSortGives)
{
    std::mt19937 random(1);
    std::wstring letters;
    for (int row = 0; row < 40; ++row)
        letters += static_cast<wchar_t>(L'a' + random() % 26);
    fill(letters);
    for (const auto mode : {kAscending, kDescending}) {
        list->SortColumn(0, mode, true);
        // Skipping the first rows avoids those that this round has already excluded.
        for (int excluded = 0; excluded < 5; ++excluded)
            list->DisableSortingForRow(excluded + static_cast<int>(random() % (list->Count() - excluded)));
        const std::wstring order = texts();
        list->SortColumn(0, mode, true);
        EXPECT_EQ(texts(), order);
    }

    list->SetColumnSortFunc(
        0, [](const std::wstring& left, const any&, const std::wstring& right, const any&) { return left > right; });
    // This exclusion makes the list sort with the new function. The function puts larger texts
    // first and the direction is still descending, so the two reversals give ascending order. At
    // most eleven rows are excluded by now, five per direction and this one, so those from row 11
    // on are all sorted ones.
    list->DisableSortingForRow(20);
    const std::wstring rest = texts().substr(11);
    EXPECT_TRUE(std::is_sorted(rest.begin(), rest.end())) << "a new sort function, in descending order, sorts the rest";
}

TEST_F(ListSorting, ExcludedRowThatShowsANumberSortsByIt)
{
    fill(L"abc");
    const double numbers[] = {10, 9.5, 9};
    for (int row = 0; row < 3; ++row)
        table->item(row, 0)->setData(Qt::DisplayRole, numbers[row]);
    list->SortColumn(0, kAscending, true);
    // The row showing 10 stays in its numeric place; at the top, the texts would read "1099.5".
    list->DisableSortingForRow(2);
    EXPECT_EQ(texts(), L"99.510");
}

TEST_F(ListSorting, ExclusionsFollowTheRowsThatAreLeft)
{
    list->SetSingleSelection(false);
    fill(L"abcdef");
    list->DisableSortingForRow(3);
    list->DisableSortingForRow(4);
    list->SetSel(0, true);
    list->DeleteSelItems();
    // The excluded "d" is deleted and "e" remains, so "f" goes to row 1.
    list->DisableSortingForRow(4);
    EXPECT_EQ(texts(), L"efabc");
    list->DeleteItems(0, 2);
    list->DisableSortingForRow(2);
    EXPECT_EQ(texts(), L"cab");

    list->Clear();
    fill(L"xyz");
    // Clear() must forget the exclusions too: with "c" still counted, "z" would land at row 1.
    list->DisableSortingForRow(2);
    EXPECT_EQ(texts(), L"zxy");

    list->SortColumn(0, kAscending, true);
    // The handler deletes the row while DisableSortingForRow is still moving it, so "y" disappears
    // and the other two stay.
    const auto connection = list->ItemChanged.connect([this](int row) { list->DeleteItem(row); });
    list->DisableSortingForRow(2);
    list->ItemChanged.disconnect(connection);
    EXPECT_EQ(texts(), L"zx");
    // Here the table itself goes during the call, after which Count() answers -1.
    list->ItemChanged.connect([this](int) { form.destroyWidgets(); });
    list->DisableSortingForRow(1);
    EXPECT_EQ(list->Count(), -1);
}

TEST_F(ListSorting, HandlersOfAnExclusionFindTheListSorted)
{
    fill(L"dcb");
    list->SortColumn(0, kAscending, true);
    std::wstring seen;
    bool added = false;
    const auto connection = list->ItemChanged.connect([&](int) {
        // The flag is set before AddItem, so signals from the added row do not add another.
        if (!std::exchange(added, true)) {
            seen = texts();
            list->AddItem(L"a", {});
        }
    });
    list->DisableSortingForRow(2);
    EXPECT_EQ(seen, L"dbc") << "the row is in its place, and the one that it left is gone";
    EXPECT_EQ(texts(), L"dabc") << "what a handler adds is sorted in";

    list->ItemChanged.disconnect(connection);
    list->ItemChanged.connect([this](int row) {
        if (list->GetItem(row, 0) == L"b")
            list->SetItemText(3, L"0");
    });
    list->DisableSortingForRow(2);
    EXPECT_EQ(texts(), L"db0a") << "and what it changes moves";
}

TEST_F(ListSorting, SortFunctionCanNeitherAddNorRemoveRowsNorSortAgain)
{
    list->SetSingleSelection(false);
    fill(L"dcba");
    // Gives DeleteSelItems a row that it could delete.
    list->SetSel(0, true);
    const ListBox::SortFunc byText = [](const std::wstring& left, const any&, const std::wstring& right, const any&) {
        return left < right;
    };
    const std::function<void()> attempts[] = {
        [this] { list->Clear(); },
        [this] { list->DeleteItem(0); },
        [this] { list->DeleteItems(0, 2); },
        [this] { list->DeleteSelItems(); },
        [this] { list->AddItem(L"e", {}); },
        [this] { list->SetColumnsCount(2); },
        [this] { list->DisableSortingForRow(3); },
        [this] { list->SortColumn(0, kDescending, true); },
        [this, byText] { list->SetColumnSortFunc(0, byText); },
    };
    for (const auto& attempt : attempts) {
        list->SetColumnSortFunc(0,
                                [&](const std::wstring& left, const any& a, const std::wstring& right, const any& b) {
                                    attempt();
                                    return byText(left, a, right, b);
                                });
        // Each round starts from "dcba", left by the round before, so this sort has rows to move
        // while the attempts are made.
        list->SortColumn(0, kAscending, true);
        EXPECT_EQ(texts(), L"abcd");
        list->SortColumn(0, kDescending, true);
        EXPECT_EQ(texts(), L"dcba") << "the function still in place sorts the other way";
    }
}

} // namespace
} // namespace VUVUre
