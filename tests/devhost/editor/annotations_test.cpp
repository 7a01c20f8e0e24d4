#include "devhost/pdf/annotation.h"
#include "sdk/entries/annotations.h"
#include "sdk/entries/pdf_objects.h"
#include "sdk/entries/pdf_page.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/test_host.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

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

/// The first of two pages lists a note, which is an object of its own, and a link, which is written into the list; the
/// second lists a square. Another document lists a circle.
class AnnotationHandles : public Annotations
{
protected:
    void openDocuments(const QString& name)
    {
        PdfBuilder pdf;
        const auto reference = [&pdf](const char* annotation) {
            return QByteArray::number(pdf.object(annotation)) + " 0 R";
        };
        const QByteArray note = reference("<</Type/Annot/Subtype/Text/Rect [10 10 30 30]>>");
        const QByteArray square = reference("<</Type/Annot/Subtype/Square/Rect [40 40 60 60]>>");
        document = open(pdf.page()
                            .pageEntries("/Annots [" + note + " <</Type/Annot/Subtype/Link/Rect [0 0 9 9]>>]")
                            .page()
                            .pageEntries("/Annots [" + square + "]"),
                        name);
        other = open(PdfBuilder().page().pageEntries("/Annots [<</Type/Annot/Subtype/Circle/Rect [0 0 5 5]>>]"),
                     "other " + name);
    }

    static _t_ZPD_Object* listOf(Document* of, int index)
    {
        return HostPdfDictGetArray(of->page(index)->pdfPage()->dictionary(), "Annots");
    }

    /// What qpdf reads in the saved file: the dictionary of each annotation on the first page, and how many
    /// dictionaries anywhere in the file have \p key.
    struct InTheFile {
        std::vector<QJsonObject> annotations;
        int holdingKey = 0;
    };

    InTheFile readSaved(const char* key)
    {
        EXPECT_TRUE(document->save());
        EXPECT_EQ(test::pdfProblems(document->path()), "");
        const QJsonObject json = QJsonDocument::fromJson(test::runQpdf({"--json=2", "--json-key=pages",
                                                                        "--json-key=qpdf", document->path()}))
                                     .object();
        const QJsonObject objects = json["qpdf"].toArray().at(1).toObject();
        const auto resolve = [&objects](const QJsonValue& value) {
            const QString text = value.toString();
            return text.endsWith(" R") ? objects["obj:" + text]["value"] : value;
        };

        InTheFile found;
        const QJsonObject page = resolve(json["pages"].toArray().at(0)["object"]).toObject();
        for (const QJsonValue item : resolve(page["/Annots"]).toArray())
            found.annotations.push_back(resolve(item).toObject());
        const QString name = QString('/') + key;
        const std::function<void(const QJsonValue&)> count = [&](const QJsonValue& value) {
            for (const QJsonValue item : value.toArray())
                count(item);
            const QJsonObject object = value.toObject();
            found.holdingKey += object.contains(name) ? 1 : 0;
            for (const QJsonValue member : object)
                count(member);
        };
        for (const QJsonValue object : objects)
            count(object);
        return found;
    }

    static _t_ZPD_Object* newAnnotation(const char* subtype)
    {
        _t_ZPD_Object* created = HostPdfDictNew();
        HostPdfDictSetName(created, "Type", "Annot");
        HostPdfDictSetName(created, "Subtype", subtype);
        return created;
    }

    static constexpr char kMark[] = "Mark";
    static constexpr char kHeld[] = "Held";
    Document* document = nullptr;
    Document* other = nullptr;
};

TEST_F(AnnotationHandles, AreListedAsAFreshReadOfThePageFindsThemAndStayTheirs)
{
    /// A road to a dictionary, and the dictionary that holds it under kHeld as well, if any.
    struct Held {
        _t_ZPD_Object* handle;
        _t_ZPD_Object* holder = nullptr;
    };
    struct Case {
        const char* kind;
        Held (*held)(Document* document, Document* other);
        bool onThePage;
        int listedAt; ///< Where the first page lists it once it was added there first; -1 when it is refused.
    };
    const Case cases[] = {
        {"its own list's dictionary",
         [](Document* d, Document*) { return Held{HostPdfArrayGetDirectElement(listOf(d, 0), 0)}; }, true, 0},
        {"its own list's direct dictionary",
         [](Document* d, Document*) { return Held{HostPdfArrayGetDirectElement(listOf(d, 0), 1)}; }, true, 1},
        {"its own list's reference",
         [](Document* d, Document*) { return Held{HostPdfArrayGetElement(listOf(d, 0), 0)}; }, true, 0},
        {"another page's dictionary",
         [](Document* d, Document*) { return Held{HostPdfArrayGetDirectElement(listOf(d, 1), 0)}; }, false, 0},
        {"another page's reference",
         [](Document* d, Document*) { return Held{HostPdfArrayGetElement(listOf(d, 1), 0)}; }, false, 0},
        {"a copy of its own list's dictionary",
         [](Document* d, Document*) {
             return Held{HostPdfObjectClone(HostPdfArrayGetDirectElement(listOf(d, 0), 0), true)};
         },
         false, 0},
        {"a new dictionary", [](Document*, Document*) { return Held{newAnnotation("Square")}; }, false, 0},
        {"a new dictionary whose copy went elsewhere first",
         [](Document* d, Document*) {
             _t_ZPD_Object* created = newAnnotation("Circle");
             HostPdfDictSetElement(d->page(1)->pdfPage()->dictionary(), "Copy", HostPdfObjectClone(created, true),
                                   d->pdf());
             return Held{created};
         },
         false, 0},
        {"a new dictionary that another new one holds",
         [](Document* d, Document*) {
             const Held held{newAnnotation("Square"), HostPdfDictNew()};
             HostPdfDictSetElement(held.holder, kHeld, held.handle, d->pdf());
             return held;
         },
         false, 0},
        {"a new dictionary that another page holds",
         [](Document* d, Document*) {
             const Held held{newAnnotation("Square"), d->page(1)->pdfPage()->dictionary()};
             HostPdfDictSetElement(held.holder, kHeld, held.handle, d->pdf());
             return held;
         },
         false, 0},
        {"a new dictionary that a new one and a note hold",
         [](Document* d, Document*) {
             const Held held{newAnnotation("Square"), HostPdfDictNew()};
             HostPdfDictSetElement(held.holder, kHeld, held.handle, d->pdf());
             HostPdfDictSetElement(HostPdfArrayGetDirectElement(listOf(d, 0), 0), kHeld, held.handle, d->pdf());
             return held;
         },
         false, 0},
        {"a dictionary taken out of a new one",
         [](Document* d, Document*) {
             _t_ZPD_Object* holder = HostPdfDictNew();
             HostPdfDictSetElement(holder, kHeld, newAnnotation("Square"), d->pdf());
             return Held{HostPdfDictGetDict(holder, kHeld), holder};
         },
         false, 0},
        {"a dictionary taken out of a copy of a new one",
         [](Document* d, Document*) {
             _t_ZPD_Object* original = HostPdfDictNew();
             HostPdfDictSetElement(original, kHeld, newAnnotation("Square"), d->pdf());
             _t_ZPD_Object* copy = HostPdfObjectClone(original, true);
             return Held{HostPdfDictGetDict(copy, kHeld), copy};
         },
         false, 0},
        {"another document's dictionary",
         [](Document*, Document* o) { return Held{HostPdfArrayGetDirectElement(listOf(o, 0), 0)}; }, false, -1},
        {"a name", [](Document*, Document*) { return Held{HostPdfNameNew("Annot")}; }, false, -1},
    };
    // The window draws the page after each change, and drawing may write to the document.
    const auto draw = [](Page* page) { EXPECT_FALSE(page->pdfPage()->render(1).isNull()); };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.kind);
        openDocuments(QString(row.kind) + ".pdf");
        Page* page = document->page(0);
        const Held held = row.held(document, other);
        _t_ZPD_Object* handle = held.handle;
        ASSERT_NE(handle, nullptr);
        const std::size_t before = listed(page).size();

        _t_ZK_Annot* added = HostPageAddAnnotFromDict(page, handle, 0);
        draw(page);
        const std::vector<devhost::pdf::Object*> fresh = listed(page);
        EXPECT_EQ(listed(document->page(1)).size(), 1U);
        if (row.listedAt < 0) {
            EXPECT_EQ(added, nullptr);
            EXPECT_EQ(fresh.size(), before);
            EXPECT_EQ(HostPageFindAnnotByDict(page, handle), nullptr);
            continue;
        }
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(fresh.size(), before + (row.onThePage ? 0 : 1));
        EXPECT_EQ(fresh.at(static_cast<std::size_t>(row.listedAt)), dictionaryOf(added));
        for (devhost::pdf::Object* dictionary : fresh)
            EXPECT_NE(HostPageFindAnnotByDict(page, dictionary), nullptr);
        EXPECT_EQ(HostPageFindAnnotByDict(page, handle), added);
        EXPECT_EQ(HostPageFindAnnotByDict(page, dictionaryOf(added)), added);
        if (held.holder) {
            EXPECT_EQ(HostPdfDictGetDict(held.holder, kHeld), dictionaryOf(added));
        }
        EXPECT_EQ(HostPageAddAnnotFromDict(page, handle, -1), added);
        draw(page);
        EXPECT_EQ(listed(page), fresh);

        HostPageRemoveAnnot(page, added, 1);
        draw(page);
        EXPECT_EQ(HostPageFindAnnotByDict(page, handle), nullptr);
        EXPECT_EQ(listed(page).size(), fresh.size() - 1);
        EXPECT_EQ(HostPageAddAnnotFromDict(page, handle, row.listedAt), added);
        draw(page);
        EXPECT_EQ(listed(page), fresh);

        // Each road leads to the one dictionary that the file lists.
        HostPdfDictSetInteger(handle, kMark, 1);
        HostPdfDictSetInteger(dictionaryOf(added), "ByAnnotation", 2);
        if (held.holder)
            HostPdfDictSetInteger(HostPdfDictGetDict(held.holder, kHeld), "ByHolder", 3);
        const InTheFile saved = readSaved(kMark);
        ASSERT_EQ(saved.annotations.size(), fresh.size());
        const QJsonObject annotation = saved.annotations.at(static_cast<std::size_t>(row.listedAt));
        EXPECT_EQ(annotation["/Mark"], 1);
        EXPECT_EQ(annotation["/ByAnnotation"], 2);
        if (held.holder) {
            EXPECT_EQ(annotation["/ByHolder"], 3);
        }
        EXPECT_EQ(saved.holdingKey, 1);
    }
}

TEST_F(AnnotationHandles, ThatTheFileWritesIntoTheListStayTheirsOnceThePageIsDrawn)
{
    document = open(PdfBuilder().page().pageEntries("/Annots [<</Type/Annot/Subtype/Square/Rect [0 0 9 9]>>]"));
    Page* page = document->page(0);
    devhost::pdf::Object* square = listed(page).at(0);

    EXPECT_FALSE(page->pdfPage()->render(1).isNull());
    EXPECT_THAT(listed(page), ElementsAre(square));
    EXPECT_NE(HostPageFindAnnotByDict(page, square), nullptr);
    HostPdfDictSetInteger(square, kMark, 1);
    const InTheFile saved = readSaved(kMark);
    ASSERT_EQ(saved.annotations.size(), 1U);
    EXPECT_EQ(saved.annotations.at(0)["/Mark"], 1);
}

TEST_F(AnnotationHandles, OfAListThatPagesShareStayTheSameOnBothOnceEitherIsDrawn)
{
    PdfBuilder pdf;
    const QByteArray shared =
        "/Annots " + QByteArray::number(pdf.object("[<</Type/Annot/Subtype/Square/Rect [0 0 9 9]>>]")) + " 0 R";
    document = open(pdf.page().pageEntries(shared).page().pageEntries(shared));
    Page* first = document->page(0);
    Page* second = document->page(1);
    devhost::pdf::Object* square = listed(first).at(0);
    ASSERT_THAT(listed(second), ElementsAre(square));

    // The first page's list becomes its own, which holds the square as the shared one does, until a draw.
    add(first);
    for (Page* drawn : {first, second}) {
        EXPECT_FALSE(drawn->pdfPage()->render(1).isNull());
        EXPECT_EQ(listed(first).at(0), square);
        EXPECT_THAT(listed(second), ElementsAre(square));
        EXPECT_NE(HostPageFindAnnotByDict(second, square), nullptr);
    }
    HostPdfDictSetInteger(square, kMark, 1);
    const InTheFile saved = readSaved(kMark);
    ASSERT_EQ(saved.annotations.size(), 2U);
    EXPECT_EQ(saved.annotations.at(0)["/Mark"], 1);
    EXPECT_EQ(saved.holdingKey, 1);
}

/// A plug-in that adds many annotations, each held by a dictionary of its own, pays for each about as much as for one
/// that nothing else holds: the holders are not looked for among all the others.
TEST_F(AnnotationHandles, ThatOthersHoldCostAboutAsMuchToAddAsThoseThatNoneHolds)
{
    constexpr int kCount = 2000;
    constexpr qint64 kFactor = 4;
    const auto timeAdding = [this](bool held) {
        document = open(PdfBuilder().page(), held ? "held.pdf" : "alone.pdf");
        Page* page = document->page(0);
        QElapsedTimer timer;
        timer.start();
        for (int count = 0; count < kCount; ++count) {
            _t_ZPD_Object* created = newAnnotation("Square");
            if (held)
                HostPdfDictSetElement(HostPdfDictNew(), kHeld, created, nullptr);
            EXPECT_NE(HostPageAddAnnotFromDict(page, created, -1), nullptr);
        }
        EXPECT_FALSE(page->pdfPage()->render(1).isNull());
        const qint64 elapsed = timer.elapsed();
        EXPECT_EQ(listed(page).size(), static_cast<std::size_t>(kCount));
        editor().close(document);
        return elapsed;
    };
    const qint64 alone = timeAdding(false);
    EXPECT_LE(timeAdding(true), kFactor * alone + kFactor);
}

} // namespace
