/*
 * Checks how a loaded page is measured, drawn and searched for text, with crop boxes, rotation,
 * annotations and an index outside the document. Rectangles are in page units with y growing
 * upwards, and list left, bottom, right and top. Rendered images are judged by the colour of
 * single pixels.
 */
#include "devhost/pdf/page.h"
#include "sdk/entries/geometry.h"
#include "tests/devhost/pdf/pdf_test.h"

#include <cmath>

using test::PdfBuilder;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

using PdfPages = PdfTest;

// Gives the text of each run of characters inside the area. The count call comes first and fixes
// how many ranges can be asked for; each range then yields a start and a length for
// HostTextPageGetText.
std::vector<std::wstring> textsIn(_t_ZPD_Page* page, __ZT_FloatRect__ area)
{
    const sdk::TextPage text(HostTextPageNewWithFlags(page, 0));
    std::vector<std::wstring> texts;
    const int total = HostTextPageCountRangesInRect(text, area.left, area.top, area.right, area.bottom);
    for (int index = 0; index < total; ++index) {
        int start = -1;
        int count = 0;
        HostTextPageGetRangeInRect(text, index, &start, &count);
        texts.push_back(sdk::wideResult(HostTextPageGetText, text, start, count));
    }
    return texts;
}

TEST_F(PdfPages, CroppingAndRotationShapeTheView)
{
    // Where a mark of 10 by 20 in the lower left corner of the crop box ends up. The box is 200 by
    // 300, so at 90 degrees the mark lies at the upper left of a view 200 high: 0 to 20 across and
    // 190 to 200 up.
    const std::pair<int, __ZT_FloatRect__> lowerLeftCorners[] = {
        {0, {0, 0, 10, 20}}, {90, {0, 190, 20, 200}}, {180, {190, 280, 200, 300}}, {-90, {280, 0, 300, 10}}};
    for (const auto& [degrees, shown] : lowerLeftCorners) {
        SCOPED_TRACE(degrees);
        const sdk::PdfDocument pdf = open(
            PdfBuilder().page().pageEntries("/CropBox [100 50 300 350]").rotate(degrees).rectangle({100, 50, 10, 20}));
        const sdk::PdfPage page = loadPage(pdf, 0);
        EXPECT_THAT(HostPdfPageGetBBox(page), FieldsAre(100, 50, 300, 350));
        EXPECT_EQ(HostPdfPageGetWidth(page), degrees % 180 ? 300 : 200);
        EXPECT_THAT(HostMatrixTransformRect(HostPdfPageGetMatrix(page), {100, 50, 110, 70}),
                    FieldsAre(shown.left, shown.bottom, shown.right, shown.top));

        const QImage image = page.get()->render(2);
        EXPECT_EQ(image.size(), page.get()->size() * 2);
        // (105, 60) is the middle of the mark; the mapped point is doubled because the image was
        // rendered at scale 2.
        EXPECT_EQ(image.pixelColor(page.get()->toView().map(QPoint(105, 60)) * 2), Qt::blue);
        EXPECT_EQ(image.pixelColor(image.rect().center()), Qt::white);
    }
}

TEST_F(PdfPages, RectanglesFindTheirCharactersHoweverThePageIsTurned)
{
    for (const int degrees : {0, 90}) {
        const sdk::PdfDocument pdf = open(PdfBuilder().page({"ääää😀 один", "öööö два", "üüüü три"}).rotate(degrees));
        const sdk::PdfPage page = loadPage(pdf, 0);
        // Characters are 7.2 units wide here, so the area runs from 72 to 100.8 and ends before
        // the fifth one.
        const float fourCharacters = 4 * 7.2F;
        EXPECT_THAT(textsIn(page, {72, 700, 72 + fourCharacters, 732}), ElementsAre(L"ääää", L"öööö"));
        // Left and right are swapped, and so are top and bottom, yet the area still counts. It
        // covers both lines whole, so they come as one range, where the narrow area above gave
        // two.
        EXPECT_THAT(textsIn(page, {600, 732, 0, 700}), ElementsAre(L"ääää😀 один\nöööö два"));
        EXPECT_THAT(textsIn(page, {0, 0, 600, 600}), ElementsAre());
        EXPECT_THAT(textsIn(page, {NAN, NAN, NAN, NAN}), ElementsAre());
    }
}

TEST_F(PdfPages, AnnotationsAreDrawnUntilTheyAreRemoved)
{
    const sdk::PdfDocument pdf =
        open(PdfBuilder()
                 .page({}, {100, 100})
                 .pageEntries("/Annots [<</Type/Annot/Subtype/Square/Rect [20 20 80 80]/IC [1 0 0]>>]"));
    const sdk::PdfPage page = loadPage(pdf, 0);
    EXPECT_EQ(page.get()->render(1).pixelColor(50, 50), Qt::red);

    HostPdfAnnotListRemoveAll(sdk::PdfAnnotList(HostPdfAnnotListCreate(page)));
    // The page is not loaded again: removal has to show in the handle that has already drawn the
    // annotation.
    EXPECT_EQ(page.get()->render(1).pixelColor(50, 50), Qt::white);
    saved(pdf);
}

TEST_F(PdfPages, PageOutsideTheDocumentHasNothing)
{
    const sdk::PdfDocument pdf = open(PdfBuilder().pages(1));
    // The only page has index 0. Loading index 1 still gives something to call, and each call
    // below must answer with its own kind of nothing.
    const sdk::PdfPage page = loadPage(pdf, 1);
    EXPECT_FALSE(parsePage(page));
    EXPECT_NE(HostTextPageEntry3(sdk::TextPage(HostTextPageNew(page, 0))), 0);
    EXPECT_EQ(textOf(pdf, 1), L"");
    EXPECT_TRUE(page.get()->render(1).isNull());
}

} // namespace
