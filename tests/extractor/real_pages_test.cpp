/*
 * Runs the extractor on real page contents, without a ready-made layout tree, and checks the
 * resulting structure. Pages come from PdfBuilder or, for resources it has no words for, from
 * fileWith() and its object helpers. The tests look at the host's object list through
 * objectTypes(), at the recognised structure through outlineOf(json()), and at the text under a
 * box through textAt(). The last tests cover pausing and the use of separate extractors on several
 * threads.
 */
#include "devhost/pdf/document.h"
#include "devhost/pdf/page.h"
#include "sdk/entries/geometry.h"
#include "sdk/entries/layout.h"
#include "sdk/strings.h"
#include "tests/extractor/fixture.h"

#include <future>

namespace test {
namespace {

using namespace aiass_extrator;
using sdk::PageObjectType;
using testing::ElementsAre;

QByteArray streamObject(int number, const QByteArray& entries, const QByteArray& data)
{
    // The length is taken from the data, so a test can change the contents without counting bytes.
    return QByteArray::number(number) + " 0 obj <<" + entries + "/Length " + QByteArray::number(data.size())
           + ">> stream\n" + data + "\nendstream endobj\n";
}

/// A file of one page, for resources that PdfBuilder has no words for. Further objects are numbered from 10.
QByteArray fileWith(const QByteArray& resources, const QByteArray& contents, const QByteArray& objects)
{
    // The file has no cross-reference table, so the reader has to find the objects by scanning for
    // them.
    return "%PDF-1.7\n1 0 obj <</Type/Catalog/Pages 2 0 R>> endobj\n"
           "2 0 obj <</Type/Pages/Kids [3 0 R]/Count 1>> endobj\n"
           "3 0 obj <</Type/Page/Parent 2 0 R/MediaBox [0 0 600 800]/Contents 4 0 R/Resources <<"
           + resources + ">>>> endobj\n" + streamObject(4, {}, contents) + objects + "trailer <</Root 1 0 R>>\n";
}

QByteArray formObject(int number, const QByteArray& named, const QByteArray& contents)
{
    return streamObject(number, "/Subtype/Form/BBox [0 0 600 800]/Resources <</XObject <<" + named + ">>>>", contents);
}

class RealPages : public ExtractorTest
{
protected:
    std::vector<PageObjectType> objectTypes()
    {
        std::vector<PageObjectType> types;
        // The position is advanced by HostPdfPageGetNextObject and becomes null after the last
        // object, which ends the loop. On an empty page the loop does not start.
        for (sdk::Position at = HostPdfPageEntry7(page); at;)
            types.push_back(HostPdfPageObjectGetType(HostPdfPageGetNextObject(page, &at)));
        return types;
    }

    /// What is selected when the assistant's page cites the box.
    std::wstring textAt(Rect box)
    {
        // Extracted boxes lie in the coordinates of the page as displayed, turned and cropped. The
        // inverse page matrix takes them back to those of the contents, where the text is looked
        // up.
        HostFloatRectTransform(&box, HostMatrixInvert(HostPdfPageGetMatrix(page)));
        const sdk::TextPage text(HostTextPageNew(page, 0));
        HostTextPageParse(text);
        // More than one range would mean that the box cuts through foreign text, and none that it
        // misses its own.
        if (HostTextPageCountRangesInRect(text, box.left, box.top, box.right, box.bottom) != 1)
            return L"(not one range)";
        int start = 0;
        int count = 0;
        HostTextPageGetRangeInRect(text, 0, &start, &count);
        return sdk::wideResult(HostTextPageGetText, text, start, count);
    }
};

TEST_F(RealPages, ListOnlyTheirOwnObjectsAndNotThoseOfForms)
{
    open(
        PdfBuilder().page().rectangle({0, 0, 9, 9}).picture({9, 9, 9, 9}).form("BT /F1 12 Tf 72 72 Td (inside) Tj ET"));
    EXPECT_THAT(objectTypes(), ElementsAre(PageObjectType::Path, PageObjectType::Image, PageObjectType::Form));
    // Recognition does look into forms, unlike the list of objects: the text inside one becomes a
    // paragraph. The plain rectangle gives no element.
    EXPECT_EQ(outlineOf(json()), "figure(image()) paragraph(inside)");

    // Text render mode 3 paints nothing, but the text must still be listed.
    open(PdfBuilder().page().contents("BT 3 Tr /F1 12 Tf 72 72 Td (invisible, as from OCR) Tj ET"));
    EXPECT_THAT(objectTypes(), ElementsAre(PageObjectType::Text));

    open(PdfBuilder().page());
    EXPECT_FALSE(HostPdfPageHasObjects(page));
    EXPECT_TRUE(json().isNull());
}

TEST_F(RealPages, PatternsAndMasksAddNoObjectsOfTheirOwn)
{
    // The same inline image is drawn by the tiling pattern and by the soft mask. If either were
    // run as page contents, an Image would turn up in the list.
    const QByteArray image = "q 9 0 0 9 0 0 cm BI /W 1 /H 1 /BPC 8 /CS /G /F /AHx ID 80> EI Q";
    const QByteArray resources = "/Shading <</S 10 0 R>> /Pattern <</Shaded <</PatternType 2/Shading 10 0 R>> "
                                 "/Tiled 11 0 R>> /ExtGState <</Masked <</SMask <</S/Alpha/G 12 0 R>>>>>>";
    const QByteArray objects =
        "10 0 obj <</ShadingType 2/ColorSpace/DeviceGray/Coords [0 0 9 9]"
        "/Function <</FunctionType 2/N 1/Domain [0 1]>>>> endobj\n"
        + streamObject(11, "/PatternType 1/PaintType 1/TilingType 1/BBox [0 0 9 9]/XStep 9/YStep 9", image)
        + formObject(12, {}, image);
    const std::pair<const char*, PageObjectType> cases[] = {
        {"/S sh", PageObjectType::Shading},
        {"/Pattern cs /Shaded scn 0 0 99 99 re f", PageObjectType::Path},
        {"/Pattern cs /Tiled scn 0 0 99 99 re f", PageObjectType::Path},
        {"/Masked gs 0 0 99 99 re f", PageObjectType::Path},
    };
    for (const auto& [contents, type] : cases) {
        open(fileWith(resources, contents, objects));
        EXPECT_THAT(objectTypes(), ElementsAre(type)) << contents;
    }
}

TEST_F(RealPages, PictureInANestedFormKeepsItsObjectNumber)
{
    // The page draws form 10, which draws form 11, which draws image 12. The matrix scales the
    // unit square to 9 by 9 and moves it to (20, 30), which gives the box 20, 30, 29, 39.
    open(fileWith(
        "/XObject <</X 10 0 R>>", "/X Do",
        formObject(10, "/X 11 0 R", "/X Do") + formObject(11, "/X 12 0 R", "9 0 0 9 20 30 cm /X Do")
            + streamObject(12, "/Subtype/Image/Width 1/Height 1/ColorSpace/DeviceGray/BitsPerComponent 8", "x")));

    const ImageData found = extractor().ExtratorPageStructure().at(0).images.at(0);

    EXPECT_EQ(found.objectNumber, 12U);
    EXPECT_THAT(found.box, isBox({20, 30, 29, 39}));
}

TEST_F(RealPages, FormsThatMultiplyWithoutEndAreCutShort)
{
    QByteArray forms = formObject(60, {}, {});
    // Forms 10 to 59 each draw the next one twice, so form 60 would be run 2 to the power of 50
    // times. Parsing has to give up on the nesting and still reach the rectangle after it.
    for (int number = 10; number < 60; ++number)
        forms += formObject(number, "/X " + QByteArray::number(number + 1) + " 0 R", "/X Do /X Do");
    open(fileWith("/XObject <</X 10 0 R>>", "/X Do 0 0 9 9 re f", forms));

    EXPECT_THAT(objectTypes(), ElementsAre(PageObjectType::Form, PageObjectType::Path));
}

TEST_F(RealPages, GiveHeadingsParagraphsListsAndFigures)
{
    // Size sets the headings apart, so "1. Subtitle" is no list item. "12. That" begins with a
    // number too, but continues the paragraph. "hangs" is indented to the text of the item above
    // and belongs to it.
    open(PdfBuilder()
             .page()
             .text("Title", {72, 740}, 24)
             .text("1. Subtitle", {72, 700}, 14)
             .text("The longest text of the page, up to", {72, 660})
             .text("12. That is no item. These are:", {72, 646})
             .text("1. First, which", {72, 632})
             .text("hangs", {86, 618})
             .text("• Second", {72, 604})
             .picture({72, 400, 100, 100})
             .text("The end", {72, 300}));

    EXPECT_EQ(outlineOf(json()), "header1(Title) header3(1. Subtitle) "
                                 "paragraph(The longest text of the page, up to 12. That is no item. These are:) "
                                 "list((1. First, which hangs) (• Second)) figure(image()) paragraph(The end)");
}

TEST_F(RealPages, WordsNeitherFallApartNorRunTogether)
{
    // Numbers in a TJ array move the text back by thousandths of the font size. At 12 points -280
    // opens a gap of 3.36, read as a space, while 80 closes up by 0.96 and splits nothing. In the
    // fourth case an accent is set first and the next letter pulled under it, which has to give
    // one character, whereas the lone \140 stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"(un) Tj 1 0 0 rg (broken) Tj ET BT /F1 12 Tf 123.4 700 Td (!) Tj", "paragraph(unbroken!)"},
        {"[(W) 80 (ords) -280 (set) -280 (apart)] TJ", "paragraph(Words set apart)"},
        {"(one line) Tj 0 -14 Td (and the next) Tj", "paragraph(one line and the next)"},
        {"[(M) -110 (\\250) 443 (oller \\140quoted)] TJ", "paragraph(Möller `quoted)"},
        {"2 Tr (outlined) Tj", "paragraph(outlined)"},
        {"(the) Tj 0 -14 Td (left) Tj 0 -14 Td (column) Tj 250 28 Td (right) Tj 0 -14 Td (column) Tj",
         "paragraph(the left column) paragraph(right column)"},
        {"(seen) Tj 0 500 Td (off the page) Tj", "paragraph(seen)"},
        {"(before the damage) Tj /Missing Do ] >> (", "paragraph(before the damage)"},
    };
    for (const auto& [operators, outline] : cases) {
        // The operators continue an open text object. The first case ends it and begins another;
        // the last leaves a string open, which swallows the closing ET.
        open(PdfBuilder().page().contents(QByteArray("BT /F1 12 Tf 72 700 Td ") + operators + " ET"));
        EXPECT_EQ(outlineOf(json()), outline);
    }
    // The ligature characters have to come out as separate letters.
    open(PdfBuilder().page({"oﬃce ﬂoor"}));
    EXPECT_EQ(outlineOf(json()), "paragraph(office floor)");
}

TEST_F(RealPages, BoxesSelectTheirOwnTextOnTurnedAndCroppedPages)
{
    // Besides plain turns this covers a negative one, 450 degrees, which equals 90, a turn
    // inherited from the parent, and a crop box with fractional edges.
    for (const char* pageEntries : {"", "/Rotate 90", "/Rotate 180", "/Rotate -90", "/CropBox [40 90 500 700]",
                                    "/Rotate 450 /CropBox [40 90 500.9 700.9]", "/Parent <</Rotate 270>>"}) {
        SCOPED_TRACE(pageEntries);
        // The previous round left the region on its second paragraph, which would hide the first
        // one here. An empty region means the whole page.
        para.region = {};
        open(PdfBuilder().page().text("Upper", {72, 650}).text("Lower", {300, 200}).pageEntries(pageEntries));

        const std::vector<TextElement> paragraphs = extractor().ExtratorPageParagraph();
        ASSERT_EQ(paragraphs.size(), 2U);
        EXPECT_EQ(textAt(paragraphs[0].box), L"Upper");
        EXPECT_EQ(textAt(paragraphs[1].texts.at(0).box), L"Lower");
        EXPECT_THAT(paragraphs[1].texts.at(0).box, isBox(paragraphs[1].box, 1));

        // A box given back as the region has to select its own paragraph and nothing else.
        para.region = paragraphs[1].box;
        EXPECT_EQ(outlineOf(json()), "paragraph(Lower)");
    }
}

TEST_F(RealPages, PauseEndsTheRecognitionAtOnce)
{
    open(PdfBuilder().pages(1, 30));
    int questions = 0;
    sdk::PauseRecord record;
    record.client = &questions;
    // The handler passes client back as the argument, so the count lives in questions, which has
    // to outlive the handler. The third question is the first to be answered with yes.
    record.NeedToPause = [](void* count) { return ++*static_cast<int*>(count) >= 3; };
    const sdk::PauseHandler handler(HostPauseHandlerNew(record));
    para.pauseHandler = handler;

    EXPECT_TRUE(json().isNull());
    // Exactly 3 shows that no further question is asked after the yes, and that the work is
    // dropped rather than returned in part.
    EXPECT_EQ(questions, 3);
}

TEST_F(RealPages, AreReadOnSeveralThreadsAtOnce)
{
    const PdfBuilder builder = PdfBuilder().pages(1, 30).form("BT /F1 12 Tf (form) Tj ET").picture({9, 9, 9, 9});
    open(builder);
    const QString path = builder.write(scratchPath("shared.pdf"));
    // Each thread has its own document, page and extractor; the file on disk is all they share. It
    // is written before the threads start.
    const auto read = [&path] {
        const auto ownDocument = devhost::pdf::Document::open(path);
        devhost::pdf::Page ownPage(*ownDocument, 0);
        ExtratorPara ownPara;
        ownPara.page = &ownPage;
        const auto ownExtractor = ZQ_CreateAIAssExtrator();
        ownExtractor->SetExtratorPara(ownPara);
        return ownExtractor->ExtratorPageStructureToJson();
    };

    std::future<std::string> results[4];
    // All four are started before the first result is waited for, so that the reads can overlap.
    for (auto& result : results)
        result = std::async(std::launch::async, read);
    // The reference comes from the fixture's own extractor on this thread, reading a separate file
    // with the same contents.
    for (auto& result : results)
        EXPECT_EQ(result.get(), extractor().ExtratorPageStructureToJson());
}

} // namespace
} // namespace test
