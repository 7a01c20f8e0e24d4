/*
 * Checks text selections made by dragging the mouse and by setting character ranges per page. Each
 * test opens a generated PDF, selects, and compares the selected text with the lines written into
 * the file. Rectangles, the clipboard and the scroll position are checked along the way.
 */
#include "devhost/core/containers.h"
#include "devhost/ui/page_canvas.h"
#include "sdk/entries/document.h"
#include "sdk/strings.h"
#include "tests/support/test_host.h"
#include "tests/support/user.h"

#include <QApplication>
#include <QClipboard>

#include <climits>

namespace {

using test::PdfBuilder;
using Selection = test::HostTest;

TEST_F(Selection, TheMouseSelectsWhatItIsDraggedOver)
{
    for (const int degrees : {0, 90, 180}) {
        SCOPED_TRACE(degrees);
        devhost::Document* document =
            open(PdfBuilder().pages(2).page({"One two three", "four five"}).rotate(degrees), QString::number(degrees));
        ASSERT_TRUE(test::dragOver(desktop(), L"two three\nfour"));
        devhost::TextSelection* selection = HostDocumentGetTextSelection(document);
        EXPECT_EQ(sdk::wideResult(HostTextSelectionGetText, selection), L"two three\nfour");

        int firstPage = 0;
        int count = 0;
        HostTextSelectionGetPageRange(selection, &firstPage, &count);
        EXPECT_EQ(firstPage, 2);
        EXPECT_EQ(count, 1);
        EXPECT_FALSE(HostTextSelectionGetRects(selection, 0, nullptr, &count));
        // With a null array only the count is written. The next call fills the buffer, which has
        // room for exactly the two rectangles asserted here, one per line.
        ASSERT_TRUE(HostTextSelectionGetRects(selection, 2, nullptr, &count));
        ASSERT_EQ(count, 2);

        devhost::Rect rects[2];
        devhost::Rect* array = rects;
        HostTextSelectionGetRects(selection, 2, &array, &count);
        // The same figures hold at every rotation, so the rectangles are in unrotated page
        // coordinates. The first starts right of the margin because "One " is left out.
        EXPECT_GT(rects[0].left, PdfBuilder::kLeft + 20);
        EXPECT_NEAR(rects[0].top, PdfBuilder::kFirstBaseline + 11, 4);
        EXPECT_NEAR(rects[1].left, PdfBuilder::kLeft, 0.1);

        EXPECT_TRUE(test::press(desktop(), "FloatBar_Copy"));
        EXPECT_EQ(QApplication::clipboard()->text(), "two three\nfour");
    }
}

TEST_F(Selection, CitedRangesAreJoinedBoundedAndScrolledTo)
{
    devhost::Document* document = open(PdfBuilder().pages(1000));
    qint32 pages[] = {899, 899, 1000};
    // Both ends are inclusive and clipped to the text, "Page 900" at index 899. There {-5, 2} and
    // {1, 3} join into 0 to 3, "Page", and {5, 1000} becomes 5 to 7, "900"; the space at 4 keeps
    // them apart. Index 1000 is past the last page, 999, and adds nothing.
    sdk::CharRange ranges[] = {{-5, 2}, {1, 3}, {5, 1000}, {0, 3}};
    _t_ZT_PtrArray arrays[3];
    arrays[0].items = {&ranges[2], &ranges[0]};
    arrays[1].items = {&ranges[1]};
    arrays[2].items = {&ranges[3]};
    _t_ZT_Map map;
    map.items = {{&pages[0], &arrays[0]}, {&pages[1], &arrays[1]}, {&pages[2], &arrays[2]}};

    HostTextSelectionSetRanges(document->selection(), &map);
    EXPECT_EQ(document->selection()->text(), L"Page\n900\n");
    const devhost::PageCanvas& canvas = devhost::DocumentWindow::of(document)->canvas();
    test::flushEvents();
    EXPECT_TRUE(canvas.selectionBounds().isEmpty());

    // Setting the ranges left the view where it was; this call brings the selected page into it.
    HostDocumentEntry33(document);
    EXPECT_FALSE(canvas.selectionBounds().isEmpty());
    EXPECT_EQ(HostPageViewGetPage(HostDocViewGetCurrentPageView(document->view())), document->page(899));
}

TEST_F(Selection, AWordThatALineEndHyphenatedIsWhole)
{
    // As in a translation: only a letter's hyphen before a small letter breaks a word, and other lines stay apart.
    devhost::Document* document =
        open(PdfBuilder().page({"Tides", "The tide rises in a wide estu-", "ary twice a day, on pages 10-",
                                "12, as in North-", "East Bay -", "x"}));
    // The end is clipped, so this takes the whole page. "estu-" and "ary" lose the hyphen, "10-"
    // and "12" or "North-" and "East" join but keep it, and the hyphen after a space in "Bay -"
    // joins nothing.
    document->selection()->setRanges({{0, {{0, INT_MAX - 1}}}});
    EXPECT_EQ(sdk::wideResult(HostTextSelectionGetText, document->selection()),
              L"Tides\nThe tide rises in a wide estuary twice a day, on pages 10-12, as in North-East Bay -\nx\n");
}

} // namespace
