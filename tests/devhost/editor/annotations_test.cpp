/*
 * Checks that the host's annotation calls, the page's list in the PDF and the saved file agree on
 * which annotations a page has and in what order. Dictionaries are compared by pointer, since a
 * plug-in may keep one and edit through it later. The tests build small documents, change them
 * through the host's page or directly through the list, and then read the list afresh; the later
 * ones also save and let qpdf read the file. The last fixture does this with random steps and
 * keeps its own record of what should have come out.
 */
#include "devhost/pdf/annotation.h"
#include "sdk/entries/annotations.h"
#include "sdk/entries/pdf_objects.h"
#include "sdk/entries/pdf_page.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/test_host.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <random>

namespace {

using devhost::Document;
using devhost::Page;
using test::PdfBuilder;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// listed() reads the annotations from the PDF page itself, past the host's annotation calls, so
// that a test can hold one against the other.
class Annotations : public test::HostTest
{
protected:
    static std::vector<devhost::pdf::Object*> listed(Page* page)
    {
        return devhost::pdf::annotationsOf(*page->pdfPage());
    }

    static devhost::pdf::Object* dictionaryOf(_t_ZK_Annot* annotation)
    {
        // Gives a pointer that can be compared directly with those from listed().
        return HostAnnotGetPdfAnnot(annotation)->dictionary;
    }

    // The call takes no index, and the tests expect the new annotation at the end of the list.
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
    // Taking an annotation off the page leaves its dictionary usable, so it can be put back
    // elsewhere. The list goes from link, last, first to link, last and then to first, link, last.
    HostPageRemoveAnnot(page, HostPageFindAnnotByDict(page, first), 1);
    EXPECT_EQ(HostPageFindAnnotByDict(page, first), nullptr);
    EXPECT_NE(HostPageAddAnnotFromDict(page, first, 0), nullptr);
    devhost::pdf::Object* middle = dictionaryOf(add(page));
    // The new one was appended behind last and now moves to index 2, which gives first, link,
    // middle, last.
    HostPageRemoveAnnot(page, HostPageFindAnnotByDict(page, middle), 1);
    EXPECT_NE(HostPageAddAnnotFromDict(page, middle, 2), nullptr);
    EXPECT_EQ(HostPageAddAnnotFromDict(page, last, 0), HostPageFindAnnotByDict(page, last)); // Stays where it is.

    EXPECT_THAT(listed(page), ElementsAre(first, link, middle, last));
    // The handle taken before the changes still shows the single link, so the page has changed a
    // list other than the one it handed out.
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

    // Empties the list through the PDF page and not through the host's page, which must notice
    // that its three annotations are gone.
    HostPdfAnnotListRemoveAll(sdk::PdfAnnotList(HostPdfAnnotListCreate(page->pdfPage())));
    EXPECT_THAT(listed(page), IsEmpty());
    for (devhost::pdf::Object* dictionary : added)
        EXPECT_EQ(HostPageFindAnnotByDict(page, dictionary), nullptr);
    // The dictionaries outlive their removal from the list, and an index of -1 appends.
    EXPECT_NE(HostPageAddAnnotFromDict(page, added[1], -1), nullptr);
    EXPECT_THAT(listed(page), ElementsAre(added[1]));
}

TEST_F(Annotations, ThatAreReplacedInTheListByOtherMeansAreFoundAsListed)
{
    Document* document = open(PdfBuilder().page());
    Page* page = document->page(0);
    devhost::pdf::Object* replaced = dictionaryOf(add(page));
    devhost::pdf::Object* other = dictionaryOf(add(page));
    // Leaves a dictionary that no list holds but that a reference can still name.
    HostPageRemoveAnnot(page, HostPageFindAnnotByDict(page, other), 1);
    ASSERT_THAT(listed(page), ElementsAre(replaced));

    // The list keeps its length: only the change itself can tell.
    _t_ZPD_Object* list = HostPdfDictGetArray(page->pdfPage()->dictionary(), "Annots");
    HostPdfArraySetElementRef(list, 0, other, document->pdf());
    ASSERT_THAT(listed(page), ElementsAre(other));
    EXPECT_EQ(HostPageFindAnnotByDict(page, replaced), nullptr);
    ASSERT_NE(HostPageFindAnnotByDict(page, other), nullptr);
    // An annotation that entered the list past the host's page can be removed through that page
    // like any other.
    HostPageRemoveAnnot(page, HostPageFindAnnotByDict(page, other), 1);
    EXPECT_THAT(listed(page), IsEmpty());
}

TEST_F(Annotations, OfAListThatPagesShareChangeOnlyThePageTheyAreAddedToOrRemovedFrom)
{
    PdfBuilder pdf;
    const int square = pdf.object("<</Type/Annot/Subtype/Square/Rect [0 0 9 9]>>");
    // The list is an object of its own that three pages refer to by number, so a change made in
    // place would show on all of them.
    const QByteArray shared =
        "/Annots " + QByteArray::number(pdf.object("[" + QByteArray::number(square) + " 0 R]")) + " 0 R";
    Document* document = open(pdf.page().pageEntries(shared).page().pageEntries(shared).page().pageEntries(shared));
    Page* first = document->page(0);
    Page* second = document->page(1);
    devhost::pdf::Object* common = listed(first).at(0);

    devhost::pdf::Object* added = dictionaryOf(add(first));
    HostPageRemoveAnnot(second, HostPageFindAnnotByDict(second, common), 1);
    // Each changed page gets a list of its own. From the common square, the first page comes to
    // have common and added, the second becomes empty and the third stays as it was.
    EXPECT_THAT(listed(first), ElementsAre(common, added));
    EXPECT_THAT(listed(second), IsEmpty());
    EXPECT_THAT(listed(document->page(2)), ElementsAre(common));
    EXPECT_EQ(HostPageFindAnnotByDict(document->page(2), added), nullptr);

    ASSERT_TRUE(document->save());
    EXPECT_EQ(test::pdfProblems(document->path()), "");
    // Changes after a save must stay as separate as those before it. The pages end with added,
    // later and common, which is one annotation for each in the reopened file.
    devhost::pdf::Object* later = dictionaryOf(add(second));
    HostPageRemoveAnnot(first, HostPageFindAnnotByDict(first, common), 1);
    EXPECT_THAT(listed(first), ElementsAre(added));
    EXPECT_THAT(listed(second), ElementsAre(later));
    ASSERT_TRUE(document->save());
    EXPECT_EQ(test::pdfProblems(document->path()), "");

    // Copied first, as the document is not to be used after the close.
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
    // Names both files after the given name, so that a test can open a new pair for each of its
    // cases.
    void openDocuments(const QString& name)
    {
        PdfBuilder pdf;
        // Writes the annotation as an object of its own and returns the text that refers to it, of
        // the form N 0 R.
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

    // The list as the plug-in gets it, in which an entry may still be a reference.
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
        // Saving comes first, as qpdf reads the file and not the open document.
        EXPECT_TRUE(document->save());
        EXPECT_EQ(test::pdfProblems(document->path()), "");
        const QJsonObject json = QJsonDocument::fromJson(test::runQpdf({"--json=2", "--json-key=pages",
                                                                        "--json-key=qpdf", document->path()}))
                                     .object();
        // In version 2 of qpdf's JSON, this entry is an array whose second element maps names of
        // the form obj:N G R to the objects.
        const QJsonObject objects = json["qpdf"].toArray().at(1).toObject();
        // A string that ends in a space and R is taken as a reference and replaced with the
        // object's value. Anything else comes back as it is.
        const auto resolve = [&objects](const QJsonValue& value) {
            const QString text = value.toString();
            return text.endsWith(" R") ? objects["obj:" + text]["value"] : value;
        };

        InTheFile found;
        const QJsonObject page = resolve(json["pages"].toArray().at(0)["object"]).toObject();
        for (const QJsonValue item : resolve(page["/Annots"]).toArray())
            found.annotations.push_back(resolve(item).toObject());
        const QString name = QString('/') + key;
        // Walks nested arrays and dictionaries but does not follow references, so an object counts
        // once however many places refer to it, and a circle of references cannot keep the walk
        // going. Values of other kinds convert to an empty array and an empty object, which ends
        // the recursion.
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

    // The dictionary belongs to no document until one takes it, through a page's list or through a
    // dictionary that holds it.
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
        // A function and not a ready handle, as the handle can be made only once the documents of
        // its row are open.
        Held (*held)(Document* document, Document* other);
        // Whether the first page lists it from the start, in which case adding it must not
        // lengthen the list.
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
             // A copy is an annotation of its own, so it is added although its original is on the
             // page already.
             return Held{HostPdfObjectClone(HostPdfArrayGetDirectElement(listOf(d, 0), 0), true)};
         },
         false, 0},
        {"a new dictionary", [](Document*, Document*) { return Held{newAnnotation("Square")}; }, false, 0},
        {"a new dictionary whose copy went elsewhere first",
         [](Document* d, Document*) {
             // Giving away a copy must not tie the original to the place where the copy went.
             _t_ZPD_Object* created = newAnnotation("Circle");
             HostPdfDictSetElement(d->page(1)->pdfPage()->dictionary(), "Copy", HostPdfObjectClone(created, true),
                                   d->pdf());
             return Held{created};
         },
         false, 0},
        {"a new dictionary that another new one holds",
         [](Document* d, Document*) {
             // Neither dictionary is in a document when the two are joined, so the later addition
             // must keep the holder's entry leading to the annotation.
             const Held held{newAnnotation("Square"), HostPdfDictNew()};
             HostPdfDictSetElement(held.holder, kHeld, held.handle, d->pdf());
             return held;
         },
         false, 0},
        {"a new dictionary that another page holds",
         [](Document* d, Document*) {
             // The second page's dictionary holds it directly and not through the annotation list,
             // so that page does not count it as an annotation.
             const Held held{newAnnotation("Square"), d->page(1)->pdfPage()->dictionary()};
             HostPdfDictSetElement(held.holder, kHeld, held.handle, d->pdf());
             return held;
         },
         false, 0},
        {"a new dictionary that a new one and a note hold",
         [](Document* d, Document*) {
             // The note already brings the dictionary into the document, while the holder that is
             // checked later is the new one, which is still free.
             const Held held{newAnnotation("Square"), HostPdfDictNew()};
             HostPdfDictSetElement(held.holder, kHeld, held.handle, d->pdf());
             HostPdfDictSetElement(HostPdfArrayGetDirectElement(listOf(d, 0), 0), kHeld, held.handle, d->pdf());
             return held;
         },
         false, 0},
        {"a dictionary taken out of a new one",
         [](Document* d, Document*) {
             // The handle is fetched back from the holder and not kept from the annotation's
             // creation.
             _t_ZPD_Object* holder = HostPdfDictNew();
             HostPdfDictSetElement(holder, kHeld, newAnnotation("Square"), d->pdf());
             return Held{HostPdfDictGetDict(holder, kHeld), holder};
         },
         false, 0},
        {"a dictionary taken out of a copy of a new one",
         [](Document* d, Document*) {
             // Both the handle and the holder come from the copy; the original takes no part in
             // the checks.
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
        // Opens new documents for each row, so that no row sees what another added.
        openDocuments(QString(row.kind) + ".pdf");
        Page* page = document->page(0);
        const Held held = row.held(document, other);
        _t_ZPD_Object* handle = held.handle;
        ASSERT_NE(handle, nullptr);
        const std::size_t before = listed(page).size();

        _t_ZK_Annot* added = HostPageAddAnnotFromDict(page, handle, 0);
        draw(page);
        const std::vector<devhost::pdf::Object*> fresh = listed(page);
        // The second page keeps its one square, even in the rows that put this same square on the
        // first page as well.
        EXPECT_EQ(listed(document->page(1)).size(), 1U);
        // A dictionary of another document and an object that is no dictionary are refused, and
        // the page stays as it was.
        if (row.listedAt < 0) {
            EXPECT_EQ(added, nullptr);
            EXPECT_EQ(fresh.size(), before);
            EXPECT_EQ(HostPageFindAnnotByDict(page, handle), nullptr);
            continue;
        }
        ASSERT_NE(added, nullptr);
        // Two were listed before, the note and the link. One that was already there leaves two,
        // and any other makes three.
        EXPECT_EQ(fresh.size(), before + (row.onThePage ? 0 : 1));
        EXPECT_EQ(fresh.at(static_cast<std::size_t>(row.listedAt)), dictionaryOf(added));
        for (devhost::pdf::Object* dictionary : fresh)
            EXPECT_NE(HostPageFindAnnotByDict(page, dictionary), nullptr);
        // The handle may be a mere reference, yet it must find the same annotation as the
        // dictionary it leads to.
        EXPECT_EQ(HostPageFindAnnotByDict(page, handle), added);
        EXPECT_EQ(HostPageFindAnnotByDict(page, dictionaryOf(added)), added);
        // The holder must lead to the listed dictionary itself, as a copy there would miss later
        // edits.
        if (held.holder) {
            EXPECT_EQ(HostPdfDictGetDict(held.holder, kHeld), dictionaryOf(added));
        }
        // A second addition returns the same annotation and ignores the index, so the order stays.
        EXPECT_EQ(HostPageAddAnnotFromDict(page, handle, -1), added);
        draw(page);
        EXPECT_EQ(listed(page), fresh);

        HostPageRemoveAnnot(page, added, 1);
        draw(page);
        EXPECT_EQ(HostPageFindAnnotByDict(page, handle), nullptr);
        EXPECT_EQ(listed(page).size(), fresh.size() - 1);
        // The handle still works after the removal and brings back the same annotation pointer. At
        // its former index it restores the former order.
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
        // A second dictionary with the mark would mean that a copy of the annotation went into the
        // file.
        EXPECT_EQ(saved.holdingKey, 1);
    }
}

TEST_F(AnnotationHandles, ThatTheFileWritesIntoTheListStayTheirsOnceThePageIsDrawn)
{
    document = open(PdfBuilder().page().pageEntries("/Annots [<</Type/Annot/Subtype/Square/Rect [0 0 9 9]>>]"));
    Page* page = document->page(0);
    // This pointer is taken before the draw and must still be the listed dictionary after it.
    devhost::pdf::Object* square = listed(page).at(0);

    EXPECT_FALSE(page->pdfPage()->render(1).isNull());
    EXPECT_THAT(listed(page), ElementsAre(square));
    EXPECT_NE(HostPageFindAnnotByDict(page, square), nullptr);
    // The edit goes through the old pointer, and the saved file shows whether it reached the
    // annotation that the page lists.
    HostPdfDictSetInteger(square, kMark, 1);
    const InTheFile saved = readSaved(kMark);
    ASSERT_EQ(saved.annotations.size(), 1U);
    EXPECT_EQ(saved.annotations.at(0)["/Mark"], 1);
}

TEST_F(AnnotationHandles, OfAListThatPagesShareStayTheSameOnBothOnceEitherIsDrawn)
{
    PdfBuilder pdf;
    // The square is written into the shared list and has no object number, so when the lists part
    // there is no reference that both could simply keep.
    const QByteArray shared =
        "/Annots " + QByteArray::number(pdf.object("[<</Type/Annot/Subtype/Square/Rect [0 0 9 9]>>]")) + " 0 R";
    document = open(pdf.page().pageEntries(shared).page().pageEntries(shared));
    Page* first = document->page(0);
    Page* second = document->page(1);
    devhost::pdf::Object* square = listed(first).at(0);
    ASSERT_THAT(listed(second), ElementsAre(square));

    // The first page's list becomes its own, which holds the square as the shared one does, until a draw.
    add(first);
    // The pages are drawn in turn. After each draw both lists must still hold the same pointer,
    // and what was added must stay on the first page alone.
    for (Page* drawn : {first, second}) {
        EXPECT_FALSE(drawn->pdfPage()->render(1).isNull());
        EXPECT_EQ(listed(first).at(0), square);
        EXPECT_THAT(listed(second), ElementsAre(square));
        EXPECT_NE(HostPageFindAnnotByDict(second, square), nullptr);
    }
    HostPdfDictSetInteger(square, kMark, 1);
    const InTheFile saved = readSaved(kMark);
    // The square and the annotation that add() made.
    ASSERT_EQ(saved.annotations.size(), 2U);
    EXPECT_EQ(saved.annotations.at(0)["/Mark"], 1);
    // One dictionary with the mark means that both lists refer to a single square instead of
    // holding a copy each.
    EXPECT_EQ(saved.holdingKey, 1);
}

/// A plug-in that adds many annotations, each held by a dictionary of its own, pays for each about as much as for one
/// that nothing else holds: the holders are not looked for among all the others.
/// Random mixes of every way that the plug-in makes, holds, copies, lists, edits and drops annotation dictionaries, in
/// two documents, with draws, saves and reopening between; after each step the host's lists and handles are compared
/// with a fresh read of the saved files. A seed gives the same mix each time.
class AnnotationMixes : public AnnotationHandles
{
protected:
    // Names an annotation in the file, where pointers mean nothing. The /ID of a PDF trailer is
    // spelled in another case and is not mixed up with it.
    static constexpr char kId[] = "Id";
    // Holds the number of the step that last edited the annotation.
    static constexpr char kStep[] = "Step";
    static constexpr int kSlots = 3; ///< The pages: two of the first document and the other's one.

    /// A handle that the plug-in keeps, and the group of objects that become a document's together.
    struct Item {
        // Kept through additions and removals. A reopen drops it if a document owned it, and the
        // annotations that are listed get new handles.
        _t_ZPD_Object* handle;
        int id;
        int group;
        std::vector<std::pair<_t_ZPD_Object*, std::string>> heldBy; ///< Holders and keys.
    };
    struct Holder {
        _t_ZPD_Object* handle;
        int group;
    };

    /// What a fresh read of a saved file finds: the ids that each page lists, and the step and the number of
    /// dictionaries of each id anywhere in the file.
    struct FileRead {
        std::vector<std::vector<int>> pages;
        std::map<int, int> steps;
        std::map<int, int> counts;
    };

    // Slots 0 and 1 are the first document's pages, and slot 2 is the first page of the other
    // document.
    Document* documentOf(int slot) const { return slot < 2 ? document : other; }
    Page* pageOf(int slot) const { return documentOf(slot)->page(slot < 2 ? slot : 0); }

    // Groups form trees in which a root is its own parent. A lookup points the group straight at
    // its root, so later lookups are short.
    int find(int group) { return m_parents[group] == group ? group : m_parents[group] = find(m_parents[group]); }
    // The owner counts at the root alone, so setting it there settles the whole group at once.
    // Null means that no document has taken the group. The reference may dangle once newGroup()
    // grows the vector.
    Document*& ownerOf(int group) { return m_owners[find(group)]; }
    // The new group is its own root. Both vectors grow together, so that one index fits both.
    int newGroup(Document* owner)
    {
        m_parents.push_back(static_cast<int>(m_parents.size()));
        m_owners.push_back(owner);
        return m_parents.back();
    }

    /// The documents' own annotations and pages, under new handles, and every new object that none took.
    void takeUpDocuments()
    {
        // Whatever has an owner is dropped, since its handle went with the documents that were
        // closed. What has none still belongs to the plug-in and stays usable across a reopen.
        std::vector<Holder> holders;
        for (const Holder& holder : m_holders) {
            if (!ownerOf(holder.group))
                holders.push_back(holder);
        }
        m_holders = holders;
        std::vector<Item> released;
        for (const Item& item : m_items) {
            if (!ownerOf(item.group))
                released.push_back(item); // What holds it is new too, and stays.
        }
        m_items = released;
        const int mine = newGroup(document);
        const int others = newGroup(other);
        for (int slot = 0; slot < kSlots; ++slot) {
            const int group = slot < 2 ? mine : others;
            // The page dictionaries serve as holders too, so a new object can join a document
            // without being listed on a page.
            m_holders.push_back({pageOf(slot)->pdfPage()->dictionary(), group});
            for (devhost::pdf::Object* listedOne : listed(pageOf(slot))) {
                const int id = HostPdfDictGetInteger(listedOne, kId);
                // Both pages of the first document may list the same annotation, which then gets
                // one item.
                if (std::none_of(m_items.begin(), m_items.end(), [id](const Item& item) { return item.id == id; }))
                    m_items.push_back({listedOne, id, group, {}});
            }
        }
    }

    // The first ids follow the order of the pages: note 1, link 2, square 3 and circle 4, so the
    // next is 5. They are written before takeUpDocuments(), which reads them back. The record is
    // cleared here but not in reopen(), as a reopened file must still show what the earlier steps
    // made.
    void start(unsigned seed)
    {
        m_items.clear();
        m_holders.clear();
        m_parents.clear();
        m_owners.clear();
        m_expected = {};
        m_steps.clear();
        openDocuments(QString("mixed %1.pdf").arg(seed));
        int id = 0;
        for (int slot = 0; slot < kSlots; ++slot) {
            for (devhost::pdf::Object* listedOne : listed(pageOf(slot))) {
                HostPdfDictSetInteger(listedOne, kId, ++id);
                m_expected[slot].push_back(id);
            }
        }
        m_nextId = id + 1;
        takeUpDocuments();
    }

    void reopen()
    {
        // The paths are noted while the documents are open, since they are needed after both are
        // closed.
        std::array<QString, 2> paths;
        for (Document** open : {&document, &other}) {
            ASSERT_TRUE((*open)->save());
            paths[open == &document ? 0 : 1] = (*open)->path();
            editor().close(*open);
        }
        document = editor().open(paths[0]);
        other = editor().open(paths[1]);
        ASSERT_TRUE(document && other);
        takeUpDocuments();
    }

    static std::vector<int> idsOf(Page* page)
    {
        std::vector<int> ids;
        for (devhost::pdf::Object* listedOne : listed(page))
            ids.push_back(HostPdfDictGetInteger(listedOne, kId));
        return ids;
    }

    // Works as readSaved() does, but covers all the pages and sorts what it finds by id.
    static FileRead readFile(Document* saved)
    {
        EXPECT_TRUE(saved->save());
        EXPECT_EQ(test::pdfProblems(saved->path()), "");
        const QJsonObject json =
            QJsonDocument::fromJson(test::runQpdf({"--json=2", "--json-key=pages", "--json-key=qpdf", saved->path()}))
                .object();
        const QJsonObject objects = json["qpdf"].toArray().at(1).toObject();
        const auto resolve = [&objects](const QJsonValue& value) {
            const QString text = value.toString();
            return text.endsWith(" R") ? objects["obj:" + text]["value"] : value;
        };
        FileRead found;
        for (const QJsonValue page : json["pages"].toArray()) {
            std::vector<int>& ids = found.pages.emplace_back();
            // The list may itself be a reference, as may an entry in it. An entry without an id
            // gives -1, which no tracked annotation has, so it shows up as a difference.
            for (const QJsonValue item : resolve(resolve(page["object"])["/Annots"]).toArray())
                ids.push_back(resolve(item)["/Id"].toInt(-1));
        }
        const std::function<void(const QJsonValue&)> count = [&](const QJsonValue& value) {
            for (const QJsonValue item : value.toArray())
                count(item);
            const QJsonObject object = value.toObject();
            if (object.contains("/Id")) {
                const int id = object["/Id"].toInt();
                // A count above one means that the file has a copy besides the annotation itself.
                ++found.counts[id];
                if (object.contains("/Step"))
                    found.steps[id] = object["/Step"].toInt();
            }
            for (const QJsonValue member : object)
                count(member);
        };
        for (const QJsonValue object : objects)
            count(object);
        return found;
    }

    /// The host's lists, its handles and the saved files all say what the steps so far should have made.
    void check()
    {
        // Saves both documents, so the next step always works on documents that have just been
        // saved.
        std::array<FileRead, 2> files{readFile(document), readFile(other)};
        for (int slot = 0; slot < kSlots; ++slot) {
            SCOPED_TRACE(slot);
            Page* page = pageOf(slot);
            const std::vector<int>& expected = m_expected[slot];
            EXPECT_EQ(idsOf(page), expected);
            const FileRead& file = files[slot < 2 ? 0 : 1];
            EXPECT_EQ(file.pages.at(static_cast<std::size_t>(slot < 2 ? slot : 0)), expected);
            for (const Item& item : m_items) {
                const bool isListed = std::count(expected.begin(), expected.end(), item.id) > 0;
                // An item that belongs to the other document or to none is left out for this page.
                if (ownerOf(item.group) != documentOf(slot))
                    continue;
                // The handle must find an annotation exactly when the record lists its id, so this
                // also catches one that was removed but is still found.
                EXPECT_EQ(HostPageFindAnnotByDict(page, item.handle) != nullptr, isListed) << item.id;
                if (!isListed)
                    continue;
                EXPECT_EQ(file.counts.count(item.id) ? file.counts.at(item.id) : 0, 1) << item.id;
                const auto step = m_steps.find(item.id);
                const auto written = file.steps.find(item.id);
                // Steps count from 1, so 0 can stand for an annotation that was never edited, in
                // the file as in the record.
                EXPECT_EQ(written == file.steps.end() ? 0 : written->second, step == m_steps.end() ? 0 : step->second)
                    << item.id;
            }
        }
    }

    void addSomewhere(std::mt19937& random, int step)
    {
        Item& item = m_items[random() % m_items.size()];
        const int slot = static_cast<int>(random() % kSlots);
        std::vector<int>& list = m_expected[slot];
        // Gives -1 up to the length of the list: with two entries, -1, 0, 1 or 2. Both ends of
        // this range append.
        const int index = static_cast<int>(random() % (list.size() + 2)) - 1;
        SCOPED_TRACE(testing::Message() << step << ": add " << item.id << " to " << slot << " at " << index);
        _t_ZK_Annot* added = HostPageAddAnnotFromDict(pageOf(slot), item.handle, index);
        Document*& owner = ownerOf(item.group);
        // What one document has taken cannot go to the other, and the refusal leaves the record as
        // it is.
        if (owner && owner != documentOf(slot)) {
            EXPECT_EQ(added, nullptr);
            return;
        }
        // The addition takes the item's whole group into the document, including what holds it.
        owner = documentOf(slot);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(HostPageFindAnnotByDict(pageOf(slot), item.handle), added);
        // The page keeps an annotation that it has already in its place, whatever the index.
        if (std::count(list.begin(), list.end(), item.id) > 0)
            return;
        if (index >= 0 && index < static_cast<int>(list.size()))
            list.insert(list.begin() + index, item.id);
        else
            list.push_back(item.id);
    }

    void removeSomewhere(std::mt19937& random)
    {
        const int slot = static_cast<int>(random() % kSlots);
        std::vector<int>& list = m_expected[slot];
        if (list.empty())
            return;
        const int id = list[random() % list.size()];
        const auto item = std::find_if(m_items.begin(), m_items.end(), [id](const Item& one) { return one.id == id; });
        ASSERT_NE(item, m_items.end());
        _t_ZK_Annot* found = HostPageFindAnnotByDict(pageOf(slot), item->handle);
        ASSERT_NE(found, nullptr) << id;
        HostPageRemoveAnnot(pageOf(slot), found, 1);
        // replaceInAList() can list an id twice, and the removal is expected to take every
        // occurrence.
        list.erase(std::remove(list.begin(), list.end(), id), list.end());
    }

    void holdSomewhere(std::mt19937& random)
    {
        // About one call in three first makes a new holder, in a group that no document owns.
        if (random() % 3 == 0)
            m_holders.push_back({HostPdfDictNew(), newGroup(nullptr)});
        Item& item = m_items[random() % m_items.size()];
        const Holder& holder = m_holders[random() % m_holders.size()];
        const std::string key = "H" + std::to_string(item.id);
        HostPdfDictSetElement(holder.handle, key.c_str(), item.handle,
                              ownerOf(holder.group) ? ownerOf(holder.group)->pdf() : nullptr);
        Document*& itemOwner = ownerOf(item.group);
        Document* holderOwner = ownerOf(holder.group);
        // An item without an owner may go into any holder. One that has an owner needs a holder
        // with the same owner, so a holder that is still free refuses it.
        const bool accepted = !itemOwner || itemOwner == holderOwner;
        EXPECT_EQ(HostPdfDictHasKey(holder.handle, key.c_str()), accepted) << item.id;
        if (!accepted)
            return;
        // Two free groups are merged and get their owner later, together. Otherwise the item's
        // group takes on the holder's document.
        if (!itemOwner && !holderOwner)
            m_parents[find(item.group)] = find(holder.group);
        else
            itemOwner = holderOwner;
        item.heldBy.emplace_back(holder.handle, key);
    }

    void editSomehow(std::mt19937& random, int step)
    {
        Item& item = m_items[random() % m_items.size()];
        _t_ZPD_Object* road = item.handle;
        // The edit goes through the handle, through a holder or through the annotation found on a
        // page. All must reach one dictionary, or check() finds an older step in the file.
        if (!item.heldBy.empty() && random() % 2 == 0) {
            const auto& [holder, key] = item.heldBy[random() % item.heldBy.size()];
            road = HostPdfDictGetDict(holder, key.c_str());
            EXPECT_EQ(road, item.handle) << item.id;
        }
        for (int slot = 0; slot < kSlots && random() % 2 == 0; ++slot) {
            if (_t_ZK_Annot* found = HostPageFindAnnotByDict(pageOf(slot), item.handle))
                road = dictionaryOf(found);
        }
        ASSERT_NE(road, nullptr);
        HostPdfDictSetInteger(road, kStep, step);
        m_steps[item.id] = step;
    }

    /// As the plug-in may, through the page's own list, in the place of one that it lists.
    void replaceInAList(std::mt19937& random)
    {
        const int slot = static_cast<int>(random() % kSlots);
        std::vector<int>& list = m_expected[slot];
        const Item& item = m_items[random() % m_items.size()];
        // The list takes a reference, so the item needs an object number and must belong to the
        // page's document.
        if (list.empty() || HostPdfObjectGetObjNum(item.handle) == 0 || ownerOf(item.group) != documentOf(slot))
            return;
        const std::size_t index = random() % list.size();
        HostPdfArraySetElementRef(HostPdfDictGetArray(pageOf(slot)->pdfPage()->dictionary(), "Annots"),
                                  static_cast<int>(index), item.handle, documentOf(slot)->pdf());
        // The item that stood here is no longer listed on this spot but stays in m_items, so a
        // later step can add it again.
        list[index] = item.id;
    }

    void copySomething(std::mt19937& random)
    {
        const Item& item = m_items[random() % m_items.size()];
        _t_ZPD_Object* copy = HostPdfObjectClone(item.handle, true);
        ASSERT_NE(copy, nullptr);
        // The copy needs an id of its own to be counted apart from its original, and no step, as
        // it was never edited itself. It joins the group of its original.
        HostPdfDictSetInteger(copy, kId, m_nextId);
        HostPdfDictRemoveKey(copy, kStep);
        m_items.push_back({copy, m_nextId++, item.group, {}});
    }

    void run(unsigned seed, int steps)
    {
        // The standard fixes this engine's sequence, and the picks use a plain remainder of it, so
        // a seed does not depend on how a library implements its distributions.
        std::mt19937 random(seed);
        start(seed);
        for (int step = 1; step <= steps && !HasFatalFailure(); ++step) {
            // Of 100 values, 15 make an annotation, 25 add, 12 remove, 15 hold, 13 edit, 2 copy, 3
            // replace, 12 draw and 3 reopen.
            const unsigned pick = random() % 100;
            if (pick < 15) {
                _t_ZPD_Object* created = newAnnotation("Square");
                HostPdfDictSetInteger(created, kId, m_nextId);
                m_items.push_back({created, m_nextId++, newGroup(nullptr), {}});
            } else if (pick < 40) {
                addSomewhere(random, step);
            } else if (pick < 52) {
                removeSomewhere(random);
            } else if (pick < 67) {
                holdSomewhere(random);
            } else if (pick < 80) {
                editSomehow(random, step);
            } else if (pick < 82) {
                copySomething(random);
            } else if (pick < 85) {
                replaceInAList(random);
            } else if (pick < 97) {
                // The record is left alone here, since a draw must not change what the lists and
                // handles show.
                EXPECT_FALSE(pageOf(static_cast<int>(random() % kSlots))->pdfPage()->render(1).isNull());
            } else {
                reopen();
            }
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step << ", pick " << pick);
            check();
        }
        // What no document took goes into one, as nothing else would free it.
        int left = 0;
        // One member put under a key of the first page counts for its whole group, so the members
        // after it are skipped.
        const auto putAway = [&](_t_ZPD_Object* handle, int group) {
            if (!ownerOf(group))
                HostPdfDictSetElement(pageOf(0)->pdfPage()->dictionary(), ("Left" + std::to_string(++left)).c_str(),
                                      handle, document->pdf());
            ownerOf(group) = document;
        };
        for (const Item& item : m_items)
            putAway(item.handle, item.group);
        for (const Holder& holder : m_holders)
            putAway(holder.handle, holder.group);
    }

private:
    std::vector<Item> m_items;
    std::vector<Holder> m_holders;
    // The parent of each group, under the same index as in m_owners.
    std::vector<int> m_parents;
    std::vector<Document*> m_owners;
    // The record that lists, handles and files are compared with: the ids on each page, in list
    // order.
    std::array<std::vector<int>, kSlots> m_expected;
    // The last edit of each id; an id without an entry was never edited.
    std::map<int, int> m_steps;
    int m_nextId = 1;
};

TEST_F(AnnotationMixes, AgreeWithAFreshReadOfTheSavedFilesAfterEachStep)
{
    constexpr int kSteps = 60;
    for (const unsigned seed : {1U, 2U, 3U}) {
        SCOPED_TRACE(seed);
        run(seed, kSteps);
        // Closed only after run() has put away what no document owned, and before the next seed
        // opens files of its own.
        editor().close(document);
        editor().close(other);
        if (HasFailure())
            break;
    }
}

} // namespace
