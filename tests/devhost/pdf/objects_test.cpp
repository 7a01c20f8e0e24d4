/*
 * Checks the object functions: how handles are found, what types and values they report, and what
 * becomes of new objects once a dictionary or array takes them. A new object belongs to no
 * document at first; the last argument of HostPdfDictSetElement names the document it goes into,
 * or is null while parts are still being put together. Most tests edit through handles, save, and
 * let qpdf print the result. Object 1 is the catalog in these files, so --show-object=1 shows what
 * was added there.
 */
#include "sdk/entries/pdf_objects.h"
#include "tests/devhost/pdf/pdf_test.h"

using sdk::PdfObjectType;
using test::PdfBuilder;

namespace {

using PdfObjects = PdfTest;

// Compares pointers, not contents: callers may keep a handle and compare it with one that they got
// another way.
TEST_F(PdfObjects, EveryRoadToAnObjectGivesTheSameHandle)
{
    const sdk::PdfDocument pdf = open(PdfBuilder().pages(2));
    _t_ZPD_Object* tree = HostPdfDictGetDict(HostPdfDocumentGetRoot(pdf), "Pages");
    _t_ZPD_Object* kids = HostPdfDictGetArray(tree, "Kids");
    _t_ZPD_Object* page = HostPdfDocumentGetPage(pdf, 1);

    EXPECT_EQ(HostPdfArrayGetDirectElement(kids, 1), page);
    // The element of Kids is a reference, so it has to be resolved before it equals the page.
    // HostPdfArrayGetDirectElement above does both in one step.
    EXPECT_EQ(HostPdfObjectGetDirect(HostPdfArrayGetElement(kids, 1)), page);
    EXPECT_EQ(HostPdfDocumentGetIndirectObject(pdf, HostPdfObjectGetObjNum(page)), page);
    EXPECT_EQ(HostPdfObjectGetDict(HostPdfDictGetElement(page, "Parent")), tree);

    // An edit and a save must not replace handles that were given out earlier; kids was fetched
    // before both.
    HostPdfDictSetInteger(tree, "Changed", 1);
    saved(pdf);
    EXPECT_EQ(HostPdfDictGetElement(tree, "Kids"), kids);

    // Two pages fill indexes 0 and 1, so 2 is past the end and gives null. Asking for an array as
    // a dictionary gives null as well, not a handle of the wrong type.
    EXPECT_EQ(HostPdfArrayGetElement(kids, 2), nullptr);
    EXPECT_EQ(HostPdfDictGetDict(tree, "Kids"), nullptr);
    // 0 stands for no usable object in a PDF, 999 is beyond this small file, and 0xFFFFFFFF would
    // turn into -1 if it were narrowed to a signed int.
    for (const quint32 number : {0U, 999U, 0xFFFFFFFFU})
        EXPECT_EQ(HostPdfDocumentGetIndirectObject(pdf, number), nullptr);
}

TEST_F(PdfObjects, TellTheirTypesAndBytes)
{
    // The hexadecimal string <610062> is the bytes 'a', 0 and 'b', and "Lost" refers to an object
    // that the file does not have.
    const sdk::PdfDocument pdf =
        open(PdfBuilder().pages(1).pageEntries("/Flag true/Real 1.5/Bytes <610062>/List [/Name]/Lost 99 0 R"));
    _t_ZPD_Object* page = HostPdfDocumentGetPage(pdf, 0);
    // Types are those of the entry as it stands, unresolved: Contents reports Reference here and
    // Stream only after HostPdfObjectGetDirect below. An absent key gives Invalid.
    const std::pair<const char*, PdfObjectType> cases[] = {
        {"Flag", PdfObjectType::Boolean},       {"Real", PdfObjectType::Number},
        {"Bytes", PdfObjectType::String},       {"Type", PdfObjectType::Name},
        {"List", PdfObjectType::Array},         {"Resources", PdfObjectType::Dictionary},
        {"Contents", PdfObjectType::Reference}, {"Absent", PdfObjectType::Invalid},
    };
    for (const auto& [key, type] : cases)
        EXPECT_EQ(HostPdfObjectGetType(HostPdfDictGetElement(page, key)), type) << key;

    EXPECT_EQ(HostPdfObjectGetType(page), PdfObjectType::Dictionary);
    EXPECT_EQ(HostPdfObjectGetType(HostPdfObjectGetDirect(HostPdfDictGetElement(page, "Contents"))),
              PdfObjectType::Stream);
    EXPECT_EQ(HostPdfObjectGetDirect(HostPdfDictGetElement(page, "Lost")), nullptr);
    // The expected string needs its length of 3 spelled out, or it would end at the zero byte and
    // miss a result cut short there.
    EXPECT_EQ(sdk::byteResult(HostPdfDictGetString, page, "Bytes"), std::string("a\0b", 3));
    EXPECT_EQ(sdk::byteResult(HostPdfArrayGetString, HostPdfDictGetArray(page, "List"), 0), "Name");
}

// Builds a dictionary from parts, hands it to the catalog, and goes on editing it through the
// handles from before. These must still lead to what the document holds, not to something left
// behind by a copy.
TEST_F(PdfObjects, NewObjectsStayUsableInsideTheDictionaryThatTookThem)
{
    const sdk::PdfDocument pdf = open(PdfBuilder().pages(1));
    _t_ZPD_Object* catalog = HostPdfDocumentGetRoot(pdf);
    _t_ZPD_Object* outer = HostPdfDictNew();
    _t_ZPD_Object* inner = HostPdfArrayNew();
    HostPdfArrayAddNumber(inner, 0.5);
    HostPdfDictSetElement(outer, "Inner", inner, nullptr);
    HostPdfDictSetElement(catalog, "Outer", outer, pdf);
    HostPdfDictSetElement(catalog, "PageLayout", HostPdfNameNew("TwoColumnLeft"), pdf);

    // These three edits come after the insertion. The 2 behind the .5, the note and the owner all
    // have to turn up in the saved file.
    HostPdfArrayAddNumber(inner, 2);
    HostPdfDictSetString(outer, "Note", sdk::ByteString("words"));
    HostPdfDictSetReference(outer, "Owner", pdf, HostPdfObjectGetObjNum(catalog));
    EXPECT_EQ(HostPdfDictGetArray(HostPdfDictGetDict(catalog, "Outer"), "Inner"), inner);

    const std::string written = test::runQpdf({"--show-object=1", saved(pdf)}).toStdString();
    EXPECT_THAT(written, testing::HasSubstr("/Outer << /Inner [ .5 2 ] /Note (words) /Owner 1 0 R >>"));
    EXPECT_THAT(written, testing::HasSubstr("/PageLayout /TwoColumnLeft"));
}

// Starts from three new dictionaries that are related but no longer hold one another: a clone, its
// original, and the part taken out of that original. Each goes into the catalog by itself and must
// then take edits in its own place.
TEST_F(PdfObjects, NewObjectsAndTheirCopiesAndPartsAllBecomeTheDocumentsWhicheverGoesInFirst)
{
    const sdk::PdfDocument pdf = open(PdfBuilder().pages(1));
    _t_ZPD_Object* catalog = HostPdfDocumentGetRoot(pdf);
    _t_ZPD_Object* original = HostPdfDictNew();
    HostPdfDictSetElement(original, "Part", HostPdfDictNew(), nullptr);
    _t_ZPD_Object* part = HostPdfDictGetDict(original, "Part");
    _t_ZPD_Object* copy = HostPdfObjectClone(original, true);
    // Taking the key away must not end the part: its handle is used on its own below.
    HostPdfDictRemoveKey(original, "Part");

    // The copy goes in first, and takes the others with it.
    HostPdfDictSetElement(catalog, "Copy", copy, pdf);
    HostPdfDictSetElement(catalog, "Original", original, pdf);
    HostPdfDictSetElement(catalog, "Part", part, pdf);
    for (_t_ZPD_Object* changed : {copy, original, part})
        HostPdfDictSetInteger(changed, "Changed", 1);
    // The clone has a Part of its own. It gets 2 while the removed part gets 1, so a shared
    // dictionary would show the same number in both places.
    HostPdfDictSetInteger(HostPdfDictGetDict(copy, "Part"), "Changed", 2);

    const std::string written = test::runQpdf({"--show-object=1", saved(pdf)}).toStdString();
    EXPECT_THAT(written, testing::HasSubstr("/Copy << /Changed 1 /Part << /Changed 2 >> >>"));
    EXPECT_THAT(written, testing::HasSubstr("/Original << /Changed 1 >>"));
    EXPECT_THAT(written, testing::HasSubstr("/Part << /Changed 1 >>"));
}

TEST_F(PdfObjects, ANewObjectThatMovesInTwiceLeavesNoHandleToWhatItWasBetween)
{
    const sdk::PdfDocument pdf = open(PdfBuilder().pages(1));
    _t_ZPD_Object* catalog = HostPdfDocumentGetRoot(pdf);
    _t_ZPD_Object* inner = HostPdfDictNew();
    _t_ZPD_Object* outer = HostPdfDictNew();
    HostPdfDictSetElement(outer, "Inner", inner, nullptr);
    // It moves in on its own first, and then once more as a part of the outer one.
    HostPdfDictSetElement(catalog, "Inner", inner, pdf);
    // The outer dictionary was not itself put into the catalog, yet it has to give the same handle
    // for its part as before the move.
    EXPECT_EQ(HostPdfDictGetDict(outer, "Inner"), inner);

    // A new object may take the memory of one that has gone; it must not be taken for that one.
    for (int round = 0; round < 100; ++round)
        ASSERT_NE(HostPdfObjectClone(inner, true), inner) << round;
}

/// A direct dictionary would be written once in each place that holds it, and each copy read back as another.
TEST_F(PdfObjects, ADictionaryThatTwoHoldIsOneObjectInTheFile)
{
    struct Case {
        const char* kind;
        bool isNew; ///< Whether it is new and goes into its holders before they go into the document.
    };
    for (const Case& row : {Case{"one of the document", false}, Case{"a new one", true}}) {
        SCOPED_TRACE(row.kind);
        PdfBuilder builder;
        builder.pages(1);
        if (!row.isNew)
            builder.pageEntries("/Held <</Mark 0>>");
        const sdk::PdfDocument pdf = open(builder);
        _t_ZPD_Object* catalog = HostPdfDocumentGetRoot(pdf);
        _t_ZPD_Object* page = HostPdfDocumentGetPage(pdf, 0);
        // Null in the second row, whose page has no such entry; the new dictionary takes its place
        // below.
        _t_ZPD_Object* held = HostPdfDictGetDict(page, "Held");
        if (row.isNew) {
            _t_ZPD_Object* first = HostPdfDictNew();
            _t_ZPD_Object* second = HostPdfDictNew();
            held = HostPdfDictNew();
            HostPdfDictSetElement(first, "Held", held, nullptr);
            HostPdfDictSetElement(second, "Held", held, nullptr);
            HostPdfDictSetElement(catalog, "First", first, pdf);
            HostPdfDictSetElement(catalog, "Second", second, pdf);
        } else {
            // The dictionary already stands directly in the page, so with these two keys it has
            // three holders, and the page's own entry has to become a reference as well.
            HostPdfDictSetElement(catalog, "First", held, pdf);
            HostPdfDictSetElement(catalog, "Second", held, pdf);
        }
        // One edit through the one handle, made after the sharing, has to show for all holders.
        HostPdfDictSetInteger(held, "Mark", 1);

        const QString path = saved(pdf);
        // Asks qpdf for plain, unpacked output, so that keys can be counted as text.
        const QByteArray written = test::runQpdf({"--qdf", "--object-streams=disable", path, "-"});
        // One "/Mark 1" means the dictionary was written once, no "/Held <<" means its holders
        // refer to it, and one "/Mark" in all means no stale copy with the old 0 is left.
        EXPECT_EQ(written.count("/Mark 1"), 1);
        EXPECT_EQ(written.count("/Held <<"), 0);
        EXPECT_EQ(written.count("/Mark"), 1);
    }
}

TEST_F(PdfObjects, NoDictionaryHoldsItselfButThroughAReference)
{
    const sdk::PdfDocument pdf = open(PdfBuilder().pages(1));
    _t_ZPD_Object* catalog = HostPdfDocumentGetRoot(pdf);
    _t_ZPD_Object* outer = HostPdfDictNew();
    _t_ZPD_Object* inner = HostPdfDictNew();
    HostPdfDictSetElement(outer, "Inner", inner, nullptr);
    // Direct objects in a ring would have no end when written out. Putting outer into itself, or
    // into the inner one that it already holds, is therefore dropped without a result to check,
    // and the key stays absent.
    HostPdfDictSetElement(outer, "Self", outer, nullptr);
    HostPdfDictSetElement(inner, "Outer", outer, nullptr);
    EXPECT_FALSE(HostPdfDictHasKey(outer, "Self"));
    EXPECT_FALSE(HostPdfDictHasKey(inner, "Outer"));

    HostPdfDictSetElement(catalog, "Outer", outer, pdf);
    // The catalog is an object with a number, so the same kind of ring is allowed here: it is
    // written as 1 0 R and the nesting ends there.
    HostPdfDictSetElement(HostPdfDictGetDict(catalog, "Outer"), "Catalog", catalog, pdf);
    HostPdfDictSetElement(catalog, "Catalog", catalog, pdf);
    const std::string written = test::runQpdf({"--show-object=1", saved(pdf)}).toStdString();
    EXPECT_THAT(written, testing::HasSubstr("/Catalog 1 0 R"));
    EXPECT_THAT(written, testing::HasSubstr("/Outer << /Catalog 1 0 R /Inner << >> >>"));
}

TEST_F(PdfObjects, CloneIsIndependentOfItsOriginal)
{
    const sdk::PdfDocument pdf = open(PdfBuilder().pages(1));
    _t_ZPD_Object* page = HostPdfDocumentGetPage(pdf, 0);
    _t_ZPD_Object* resources = HostPdfDictGetElement(page, "Resources");
    // The clone goes back into the very page that holds its original, so both can be looked at
    // side by side.
    HostPdfDictSetElement(page, "Copy", HostPdfObjectClone(resources, false), nullptr);
    HostPdfDictRemoveKey(resources, "Font");

    EXPECT_FALSE(HostPdfDictHasKey(resources, "Font"));
    EXPECT_TRUE(HostPdfDictHasKey(HostPdfDictGetDict(page, "Copy"), "Font"));
}

TEST_F(PdfObjects, PageTreeRewrittenByHandGivesTheNewOrder)
{
    const sdk::PdfDocument pdf = open(PdfBuilder().pages(3));
    _t_ZPD_Object* first = HostPdfDocumentGetPage(pdf, 0);
    _t_ZPD_Object* last = HostPdfDocumentGetPage(pdf, 2);
    _t_ZPD_Object* kids = HostPdfDictGetArray(HostPdfDictGetDict(first, "Parent"), "Kids");
    // Between these two calls the array names the last page twice and the first not at all, which
    // is why both handles were fetched beforehand.
    HostPdfArraySetElementRef(kids, 0, last, pdf);
    HostPdfArraySetElementRef(kids, 2, first, pdf);
    // Called once the tree is complete and before any page is looked up by index again; the
    // lookups below then follow the new order.
    HostPdfDocumentEntry38(pdf);

    EXPECT_EQ(HostPdfDocumentGetPage(pdf, 0), last);
    EXPECT_THAT(test::pdfPageTexts(saved(pdf)), testing::ElementsAre("Page 3", "Page 2", "Page 1"));
}

} // namespace
