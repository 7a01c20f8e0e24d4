/*
 * Covers the columns of a list: their number, names, widths and fitting to contents, and the
 * additional column that holds the row button. Each test acts through the ListBox control or the
 * mouse and then looks at both the control and the Qt table behind it. The two count columns
 * differently: the table includes the button column and the control leaves it out.
 */
#include "tests/toolkit/views/list/list_fixture.h"

namespace VUVUre {
namespace {

using ListColumns = ListTest;
const std::wstring kLongText(25, L'w');

TEST_F(ListColumns, NewCountResetsRowsNamesAndWidths)
{
    fill(L"a");
    list->SetColumnWidth(0, 50);
    list->SetColumnsCount(1);
    // Neither the count that the list already has nor zero changes anything, so the row stays.
    list->SetColumnsCount(0);
    EXPECT_EQ(texts(), L"a");
    EXPECT_TRUE(header->isHidden());

    list->SetColumnsCount(3);
    EXPECT_EQ(list->Count(), 0);
    // A width of -1 means that none is recorded, although the table still shares its room equally.
    EXPECT_THAT(list->GetColumnsWidth(), ElementsAre(-1, -1, -1));
    EXPECT_EQ(table->columnWidth(0), table->columnWidth(1));

    EXPECT_FALSE(list->SetColumnName(3, L"None"));
    EXPECT_TRUE(list->SetColumnName(1, L"Size"));
    EXPECT_TRUE(header->isVisible());
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Size");
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "Col 2");
}

TEST_F(ListColumns, FittedColumnFollowsItsContentsBeforeAnyHitTest)
{
    list->SetColumnsCount(2);
    list->EnableWordWrapText(true);
    // Fitting and word wrap exclude each other, and the later call wins: fitting ends the wrap
    // here, and wrapping ends the fitting at the end of the test.
    list->ResizeColumnToContent(0, true);
    EXPECT_FALSE(list->IsEnableWordWrapText());
    const int textWidth = list->GetWidthForText(kLongText, nullptr);

    list->AddItemEx({kLongText}, {});
    int column = -1;
    // No events run between adding the row and this call, so the hit test itself must bring the
    // column's width up to date.
    EXPECT_EQ(list->HitTest({textWidth, 5}, nullptr, &column), 0);
    EXPECT_EQ(column, 0);

    list->SetItemText(0, L"w");
    // With fitting off, the column keeps the width it had for the single letter when the long text
    // returns.
    list->ResizeColumnToContent(0, false);
    list->SetItemText(0, kLongText);
    test::flushEvents();
    EXPECT_LT(table->columnWidth(0), textWidth / 2);

    list->ResizeColumnToContent(0, true);
    list->EnableWordWrapText(true);
    EXPECT_FALSE(list->IsSetResizeColumnToContent(0));
}

TEST_F(ListColumns, OnlyAWidthThatTheUserDragsIsRecorded)
{
    list->SetColumnsCount(2);
    list->SetColumnName(0, L"Name");
    list->ResizeColumnToContent(0, true);
    fill(L"a");
    // The handler makes the fitted column wider in the middle of a mouse action. That change must
    // not be taken for a drag of the header, which would end the fitting.
    list->RowSelectionChanged.connect([&](int row) { list->SetItemText(row, L"Longer text"); });
    drag(onCell(0), onCell(0));
    EXPECT_TRUE(list->IsSetResizeColumnToContent(0));

    const int width = table->columnWidth(0);
    // The pointer goes from width - 1 to width + 39, so the column grows by 40.
    drag(onHeader(width - 1), onHeader(width + 39));
    EXPECT_EQ(list->GetColumnsWidth().front(), width + 40);
}

TEST_F(ListColumns, ButtonColumnIsExtraAndSurvivesANewCount)
{
    list->AddRowButton(L"no such file.png");
    EXPECT_EQ(table->columnCount(), 1);

    fill(L"a");
    list->SetItemsHeight(30);
    addRowButton(Qt::red);
    table->viewport()->repaint();
    // The button column is as wide as the rows are high.
    EXPECT_EQ(table->columnWidth(1), 30);
    EXPECT_THAT(list->GetItemEx(0), ElementsAre(L"a"));

    // The button column moves from index 1 to 3, behind the three new columns, and all four
    // together fill the viewport.
    list->SetColumnsCount(3);
    test::flushEvents();
    EXPECT_EQ(list->GetColumnsCount(), 3);
    EXPECT_EQ(table->columnWidth(3), 24);
    EXPECT_EQ(header->length(), table->viewport()->width());

    // A picture that cannot be loaded takes the present button away, which leaves the table with
    // the three ordinary columns.
    list->AddRowButton(L"no such file.png");
    list->AddRowButton(nullptr, 0, ImageTypes::Png);
    EXPECT_EQ(table->columnCount(), 3);
}

TEST_F(ListColumns, ClientAreaStartsBelowTheHeader)
{
    for (const bool showHeader : {false, true}) {
        list->EnableColumnNames(showHeader);
        test::flushEvents();
        const Point origin = fromQt(table->viewport()->mapToGlobal({}));
        EXPECT_EQ(list->ClientToScreen({}), origin);
        EXPECT_EQ(list->ScreenToClient(origin), Point{});
    }
}

} // namespace
} // namespace VUVUre
