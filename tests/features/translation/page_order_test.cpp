/*
 * Builds small PDFs, has CAsstPPO swap or interleave their pages, and checks the outcome through
 * the host's own page lookup. A test first opens a document into the shared m_pdf, since the
 * helpers and CAsstPPO work on it. Pages are told apart by object number. The later tests damage
 * the tree through the host's dictionary calls before they ask for a swap or a search.
 */
#include "devhost/pdf/page.h"
#include "features/translation/page_order.h"
#include "sdk/entries/pdf_document.h"
#include "sdk/entries/pdf_objects.h"
#include "tests/support/call_log.h"
#include "tests/support/files.h"
#include "tests/support/test_host.h"

#include <numeric>

namespace {

using testing::ElementsAre;

class PageOrder : public test::HostTest
{
protected:
    /// Pages 5 and 6 hang under node 3, which turns them; pages 7 and 8 under node 4, which makes them small.
    void openTwoNodes()
    {
        const QString path = scratchPath("tree.pdf");
        // None of the four pages has a size, rotation or resources of its own, so all of that is
        // inherited. Pages 5 and 6 measure 800 by 600 (600 by 800, turned by 90), pages 7 and 8
        // measure 100 by 200.
        test::writeFile(path, "%PDF-1.4\n1 0 obj <</Type/Catalog/Pages 2 0 R>> endobj\n"
                              "2 0 obj <</Type/Pages/Kids[3 0 R 4 0 R]/Count 4/MediaBox[0 0 600 800]/Resources<<>>>> "
                              "endobj\n"
                              "3 0 obj <</Type/Pages/Parent 2 0 R/Kids[5 0 R 6 0 R]/Count 2/Rotate 90>> endobj\n"
                              "4 0 obj <</Type/Pages/Parent 2 0 R/Kids[7 0 R 8 0 R]/Count 2/MediaBox[0 0 100 200]>> "
                              "endobj\n"
                              "5 0 obj <</Type/Page/Parent 3 0 R>> endobj\n6 0 obj <</Type/Page/Parent 3 0 R>> endobj\n"
                              "7 0 obj <</Type/Page/Parent 4 0 R>> endobj\n8 0 obj <</Type/Page/Parent 4 0 R>> endobj\n"
                              "trailer <</Root 1 0 R>>\n");
        m_pdf.reset(HostPdfDocumentOpen(path.toStdWString().c_str(), ""));
    }

    _t_ZPD_Object* object(quint32 number) { return HostPdfDocumentGetIndirectObject(m_pdf, number); }

    /// The object number of each page.
    std::vector<quint32> order()
    {
        const int count = HostPdfDocumentGetPageCount(m_pdf);
        std::vector<quint32> numbers;
        numbers.reserve(count);
        for (int index = 0; index < count; ++index)
            numbers.push_back(HostPdfObjectGetObjNum(HostPdfDocumentGetPage(m_pdf, index)));
        return numbers;
    }

    sdk::PdfDocument m_pdf;
};

TEST_F(PageOrder, InterleavingTakesFewerSwapsThanThereArePages)
{
    for (const int half : {1, 2, 3, 4, 7, 50}) {
        const QString path = test::PdfBuilder().pages(2 * half).write(scratchPath("pages.pdf"));
        m_pdf.reset(HostPdfDocumentOpen(path.toStdWString().c_str(), ""));
        const std::vector<quint32> before = order();
        std::vector<quint32> expected;
        // With half = 3, positions 0 to 5 become 0, 3, 1, 4, 2, 5.
        for (int i = 0; i < half; ++i)
            expected.insert(expected.end(), {before.at(i), before.at(half + i)});
        std::vector<int> positions(before.size());
        std::iota(positions.begin(), positions.end(), 0);

        const test::CallLog log(entries());
        // The first and last pages are already in place, so the range leaves them out. With half =
        // 1 it runs from 1 to 0 and is empty.
        CAsstPPO(m_pdf).Interleave(positions, 1, 2 * half - 2);
        EXPECT_EQ(order(), expected);
        EXPECT_LT(log.calls("HostPdfDocumentEntry38").size(), before.size());
    }
}

TEST_F(PageOrder, APageThatChangesNodesKeepsWhatItInherited)
{
    openTwoNodes();
    CAsstPPO(m_pdf).Interleave({0, 1, 2, 3}, 1, 2);
    EXPECT_THAT(order(), ElementsAre(5, 7, 6, 8));
    EXPECT_EQ(HostPdfDictGetDict(object(6), "Parent"), object(4));
    EXPECT_EQ(HostPdfDictGetDict(object(7), "Parent"), object(3));
    // Page 7 now hangs under node 3, whose values would make it 800 by 600, and page 6 under node
    // 4, which would make it 100 by 200.
    EXPECT_EQ(devhost::pdf::Page(*m_pdf.get(), 1).size(), QSizeF(100, 200));
    EXPECT_EQ(devhost::pdf::Page(*m_pdf.get(), 2).size(), QSizeF(800, 600));
}

TEST_F(PageOrder, PagesThatNameTheWrongParentAreSwappedWhereTheyReallyAre)
{
    openTwoNodes();
    // The catalog gets an empty Kids array, so the wrong parent looks like a node but doesn't hold
    // the pages. Only node 4's array does.
    HostPdfDictSetElement(object(1), "Kids", HostPdfArrayNew(), m_pdf);
    for (const quint32 page : {7, 8})
        HostPdfDictSetReference(object(page), "Parent", m_pdf, 1);
    EXPECT_TRUE(CAsstPPO(m_pdf).SwapPage(2, 3));
    EXPECT_THAT(order(), ElementsAre(5, 6, 8, 7));
}

TEST_F(PageOrder, WhatIsNoPageIsNeverSwapped)
{
    openTwoNodes();
    HostPdfDictRemoveKey(object(6), "Type");
    HostPdfDictRemoveKey(object(7), "Parent");
    // Positions 1 and 2 are the two damaged pages; -1, 4 and 5 lie outside the four pages.
    for (const int other : {-1, 1, 2, 4, 5})
        EXPECT_FALSE(CAsstPPO(m_pdf).SwapPage(0, other)) << other;
    EXPECT_THAT(order(), ElementsAre(5, 6, 7, 8));
}

TEST_F(PageOrder, CirclesInTheTreeEndTheSearch)
{
    openTwoNodes();
    // Nodes 2 and 3 become each other's parent, and below, each other's child. Node 2 takes page
    // 6's place, so that page can no longer be reached from the root.
    HostPdfDictSetReference(object(2), "Parent", m_pdf, 3);
    HostPdfArraySetElementRef(HostPdfDictGetArray(object(3), "Kids"), 1, object(2), m_pdf);

    EXPECT_EQ(CAsstPPO::GetPageDictInheritableTag(object(5), "CropBox"), nullptr);
    EXPECT_EQ(CAsstPPO::GetTrueParentArray(object(2), object(6)), nullptr);
    // Node 3 comes first and leads back to node 2, so the search must leave that circle and still
    // go on to node 4.
    EXPECT_EQ(CAsstPPO::GetTrueParentArray(object(2), object(8)), HostPdfDictGetArray(object(4), "Kids"));
    EXPECT_FALSE(CAsstPPO::CheckArrayUseByRoot(object(2), HostPdfDictGetArray(object(2), "MediaBox")));
}

} // namespace
