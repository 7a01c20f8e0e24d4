#include "devhost/pdf/annotation.h"
#include "sdk/entries/annotations.h"
#include "sdk/entries/pdf_objects.h"
#include "sdk/entries/pdf_page.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/test_host.h"

namespace {

using devhost::Document;
using devhost::Page;
using test::PdfBuilder;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class Annotations : public test::HostTest
{
protected:
    static std::vector<devhost::pdf::Object*> listed(Page* page)
    {
        return devhost::pdf::annotationsOf(*page->pdfPage());
    }

    static devhost::pdf::Object* dictionaryOf(_t_ZK_Annot* annotation)
    {
        return HostAnnotGetPdfAnnot(annotation)->dictionary;
    }

    _t_ZK_Annot* add(Page* page) { return HostPageAddAnnot(page, "Text", {10, 10, 30, 30}); }
};

TEST_F(Annotations, KeepTheirOrderThroughAdditionsAndRemovals)
{
    Document* document = open(PdfBuilder().page().pageEntries("/Annots [<</Subtype /Link /Rect [0 0 9 9]>>]"));
    Page* page = document->page(0);
    devhost::pdf::Object* link = listed(page).at(0);
    // What the plug-in holds of the page changes only when it changes it itself.
    _t_ZPD_Object* heldList = HostPdfDictGetArray(page->pdfPage()->dictionary(), "Annots");

    devhost::pdf::Object* last = dictionaryOf(add(page));
    devhost::pdf::Object* first = dictionaryOf(add(page));
    HostPageRemoveAnnot(page, HostPageFindAnnotByDict(page, first), 1);
    EXPECT_EQ(HostPageFindAnnotByDict(page, first), nullptr);
    EXPECT_NE(HostPageAddAnnotFromDict(page, first, 0), nullptr);
    devhost::pdf::Object* middle = dictionaryOf(add(page));
    HostPageRemoveAnnot(page, HostPageFindAnnotByDict(page, middle), 1);
    EXPECT_NE(HostPageAddAnnotFromDict(page, middle, 2), nullptr);
    EXPECT_EQ(HostPageAddAnnotFromDict(page, last, 0), HostPageFindAnnotByDict(page, last)); // Stays where it is.

    EXPECT_THAT(listed(page), ElementsAre(first, link, middle, last));
    EXPECT_EQ(HostPdfArrayGetCount(heldList), 1);
    EXPECT_TRUE(document->save());
    EXPECT_EQ(test::pdfProblems(document->path()), "");
}

TEST_F(Annotations, ThatAreRemovedByOtherMeansAreNoLongerFound)
{
    Document* document = open(PdfBuilder().page());
    Page* page = document->page(0);
    std::vector<devhost::pdf::Object*> added;
    added.reserve(3);
    for (int count = 0; count < 3; ++count)
        added.push_back(dictionaryOf(add(page)));
    ASSERT_THAT(listed(page), ElementsAreArray(added));

    HostPdfAnnotListRemoveAll(sdk::PdfAnnotList(HostPdfAnnotListCreate(page->pdfPage())));
    EXPECT_THAT(listed(page), IsEmpty());
    for (devhost::pdf::Object* dictionary : added)
        EXPECT_EQ(HostPageFindAnnotByDict(page, dictionary), nullptr);
    EXPECT_NE(HostPageAddAnnotFromDict(page, added[1], -1), nullptr);
    EXPECT_THAT(listed(page), ElementsAre(added[1]));
}

TEST_F(Annotations, ThatAreReplacedInTheListByOtherMeansAreFoundAsListed)
{
    Document* document = open(PdfBuilder().page());
    Page* page = document->page(0);
    devhost::pdf::Object* replaced = dictionaryOf(add(page));
    devhost::pdf::Object* other = dictionaryOf(add(page));
    HostPageRemoveAnnot(page, HostPageFindAnnotByDict(page, other), 1);
    ASSERT_THAT(listed(page), ElementsAre(replaced));

    // The list keeps its length: only the change itself can tell.
    _t_ZPD_Object* list = HostPdfDictGetArray(page->pdfPage()->dictionary(), "Annots");
    HostPdfArraySetElementRef(list, 0, other, document->pdf());
    ASSERT_THAT(listed(page), ElementsAre(other));
    EXPECT_EQ(HostPageFindAnnotByDict(page, replaced), nullptr);
    ASSERT_NE(HostPageFindAnnotByDict(page, other), nullptr);
    HostPageRemoveAnnot(page, HostPageFindAnnotByDict(page, other), 1);
    EXPECT_THAT(listed(page), IsEmpty());
}

TEST_F(Annotations, OfAListThatPagesShareChangeOnlyThePageTheyAreAddedToOrRemovedFrom)
{
    PdfBuilder pdf;
    const int square = pdf.object("<</Type/Annot/Subtype/Square/Rect [0 0 9 9]>>");
    const QByteArray shared =
        "/Annots " + QByteArray::number(pdf.object("[" + QByteArray::number(square) + " 0 R]")) + " 0 R";
    Document* document = open(pdf.page().pageEntries(shared).page().pageEntries(shared).page().pageEntries(shared));
    Page* first = document->page(0);
    Page* second = document->page(1);
    devhost::pdf::Object* common = listed(first).at(0);

    devhost::pdf::Object* added = dictionaryOf(add(first));
    HostPageRemoveAnnot(second, HostPageFindAnnotByDict(second, common), 1);
    EXPECT_THAT(listed(first), ElementsAre(common, added));
    EXPECT_THAT(listed(second), IsEmpty());
    EXPECT_THAT(listed(document->page(2)), ElementsAre(common));
    EXPECT_EQ(HostPageFindAnnotByDict(document->page(2), added), nullptr);

    ASSERT_TRUE(document->save());
    EXPECT_EQ(test::pdfProblems(document->path()), "");
    devhost::pdf::Object* later = dictionaryOf(add(second));
    HostPageRemoveAnnot(first, HostPageFindAnnotByDict(first, common), 1);
    EXPECT_THAT(listed(first), ElementsAre(added));
    EXPECT_THAT(listed(second), ElementsAre(later));
    ASSERT_TRUE(document->save());
    EXPECT_EQ(test::pdfProblems(document->path()), "");

    const QString path = document->path();
    editor().close(document);
    Document* reopened = editor().open(path);
    ASSERT_TRUE(reopened);
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(listed(reopened->page(index)).size(), 1U) << index;
}

} // namespace
