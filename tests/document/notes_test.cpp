/*
 * Adds answers as notes to built PDF documents and checks where the notes land, how they look and
 * how they are undone, in memory and in the saved file. A test opens its documents, the last one
 * being active, and may store a selection under an id in m_selections before add() is called with
 * that id. The result is read back in two ways: annotations() and places() inspect the open
 * document, while saved() writes it to disk and has qpdf parse it. Refused or failed additions
 * must also leave the modified flag and the undo history untouched.
 */
#include "common/settings.h"
#include "devhost/pdf/annotation.h"
#include "document/notes.h"
#include "document/remembered_selections.h"
#include "sdk/entries/annotations.h"
#include "sdk/entries/document.h"
#include "tests/document/open_document_test.h"
#include "tests/support/pdf_tools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using devhost::Document;
using devhost::pdf::Annotation;
using test::PdfBuilder;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Notes : public OpenDocumentTest
{
protected:
    // The defaults give a note without a remembered selection or a named source. The order differs
    // from addAnswerAsNote, which takes contents before from.
    bool add(const std::string& textId = {}, const std::string& from = {}, const std::string& contents = "An answer")
    {
        return addAnswerAsNote(m_selections, textId, contents, from);
    }

    // Answers the page's own dictionaries, popups included, so that pointers taken before an undo
    // can be compared with those found after a redo.
    static std::vector<devhost::pdf::Object*> annotations(Document* document, int page = 0)
    {
        return devhost::pdf::annotationsOf(*document->page(page)->pdfPage());
    }

    /// Each note as "page: left bottom right top".
    static std::vector<QString> places(Document* document)
    {
        std::vector<QString> places;
        for (int page = 0; page < document->pageCount(); ++page) {
            for (devhost::pdf::Object* dictionary : annotations(document, page)) {
                const Annotation annotation{dictionary};
                const auto [left, bottom, right, top] = annotation.rect();
                // A note brings a popup annotation along; without this check the popup would be
                // listed as a place of its own.
                if (annotation.isComment())
                    places.push_back(QString::asprintf("%d: %g %g %g %g", page, left, bottom, right, top));
            }
        }
        return places;
    }

    /// Saves the document, and answers the annotations of that subtype which qpdf finds in the file.
    static std::vector<QJsonObject> saved(Document* document, const QString& subtype)
    {
        EXPECT_TRUE(document->save());
        EXPECT_EQ(test::pdfProblems(document->path()), "");
        const QByteArray json = test::runQpdf({"--json=2", "--json-key=qpdf", document->path()});
        // In qpdf's JSON the first element of "qpdf" is a header and the second maps object names
        // to objects. Text strings carry the prefix "u:" there and names keep their slash, which
        // the expected values below repeat.
        const QJsonObject objects = QJsonDocument::fromJson(json)["qpdf"][1].toObject();
        std::vector<QJsonObject> found;
        for (const QJsonValue object : objects) {
            // Stream objects have no "value" member, so the comparison fails for them and they are
            // skipped.
            if (object["value"]["/Subtype"] == subtype)
                found.push_back(object["value"].toObject());
        }
        return found;
    }

    RememberedSelections m_selections;
};

TEST_F(Notes, StandOnTheRememberedSelectionEvenInAnotherDocument)
{
    Document* asked = open(PdfBuilder().page().page().text("Asked about", {100, 690}));
    ASSERT_TRUE(asked->selection()->selectFirst(L"Asked"));
    // The selection has to be remembered while its document is still the active one, before the
    // next open().
    ASSERT_TRUE(m_selections.remember("id"));
    const int top = static_cast<int>(asked->selection()->rects(1).at(0).top);
    Document* active = open(PdfBuilder().page());

    EXPECT_TRUE(add("id", "summaryDoc"));
    EXPECT_TRUE(add("id"));
    // The note is 20 by 20 and stands with its lower left corner on the selection's top left one,
    // cut to whole units: a top of 702.6 would give "1: 100 702 120 722".
    const QString place = QString("1: 100 %1 120 %2").arg(top).arg(top + 20);
    EXPECT_THAT(places(asked), ElementsAre(place, place));
    EXPECT_TRUE(asked->isModified() && asked->history().canUndo());
    EXPECT_FALSE(active->isModified() || active->history().canUndo());
}

TEST_F(Notes, GoIntoACornerWithoutASelection)
{
    Document* document = open(PdfBuilder().page().page().pageEntries("/CropBox [100 100 400 500]"));
    // With the second page current, a note on page 0 can only come from the "summaryDoc" source.
    // The lower-case spelling does not count as that source and goes to the current page.
    document->view()->setCurrentPage(1);
    ASSERT_TRUE(m_selections.remember("nothing was selected"));

    EXPECT_TRUE(add("", "summaryDoc"));
    EXPECT_TRUE(add("unknown", "summarydoc"));
    EXPECT_TRUE(add("nothing was selected"));
    // The corner is taken from the crop box: 30 in from the left edge, 100 + 30 = 130, and 50 down
    // from the top, 500 - 50 = 450.
    EXPECT_THAT(places(document), ElementsAre("0: 30 722 50 742", "1: 130 430 150 450", "1: 130 430 150 450"));
}

TEST_F(Notes, AreRefusedWithoutADocumentOrTheRightToComment)
{
    EXPECT_FALSE(add());

    Document* locked = open(PdfBuilder().page().encrypt("", sdk::kPermissionAnnotate));
    EXPECT_FALSE(add());
    EXPECT_THAT(annotations(locked), IsEmpty());
    EXPECT_FALSE(locked->isModified() || locked->history().canUndo());

    Document* document = open(PdfBuilder().page());
    // Here the document allows comments, but the step that puts the annotation on the page does
    // nothing. The failure must not leave an undo step behind.
    entries().ignore<HostPageAddAnnot>();
    EXPECT_FALSE(add());
    EXPECT_FALSE(document->isModified() || document->history().canUndo());
}

TEST_F(Notes, AreSavedWithTheirTextIntact)
{
    // Parentheses and the backslash are special in PDF strings, and the other characters need a
    // Unicode encoding, one of them a surrogate pair.
    const QString text = "Ответ (1) \\ 答え 😀\nsecond line";
    Document* document = open(PdfBuilder().page());
    ASSERT_TRUE(add({}, {}, text.toStdString()));

    const QJsonObject note = saved(document, "/Text").at(0);
    EXPECT_EQ(note["/Contents"].toString(), "u:" + text);
    EXPECT_EQ(note["/T"].toString(), "u:AIAssistant");
    EXPECT_EQ(note["/Subj"].toString(), "u:Note");
    EXPECT_EQ(note["/Name"].toString(), "/Comment");
    // 0x1C is 4 + 8 + 16, the PDF flags Print, NoZoom and NoRotate.
    EXPECT_EQ(note["/F"].toInt(), 0x1C);
    EXPECT_EQ(note["/C"].toArray(), QJsonArray({1, 1, 0}));
    EXPECT_EQ(note["/CA"].toDouble(), 1);
    EXPECT_THAT(note["/CreationDate"].toString().toStdString(), testing::MatchesRegex("u:D:[0-9]{14}Z"));
    EXPECT_TRUE(note.contains("/Popup"));
    EXPECT_TRUE(saved(document, "/Popup").at(0).contains("/Parent"));
}

TEST_F(Notes, TakeTheHostsColourAndOpacity)
{
    // The lowest byte of the setting is red: 0xFF3300 has red 0x00, green 0x33 and blue 0xFF,
    // hence 0, 51 / 255 = 0.2 and 1 in the file.
    settings::Integer{L"Annotation\\Text", L"Color", 0}.write(0xFF3300);
    // The setting is a percentage, so 40 becomes 0.4. Values outside the range, such as 150 and
    // -1, give an opaque note.
    for (const auto& [setting, opacity] : {std::pair(40, 0.4), {150, 1}, {-1, 1}}) {
        settings::Integer{L"Annotation\\Text", L"Opacity", 0}.write(setting);
        Document* document = open(PdfBuilder().page());
        ASSERT_TRUE(add());

        const QJsonObject note = saved(document, "/Text").at(0);
        EXPECT_EQ(note["/C"].toArray(), QJsonArray({0, 0.2, 1}));
        EXPECT_EQ(note["/CA"].toDouble(), opacity) << setting;
        // The pixel lies inside the note. Over white paper a colour without red leaves 1 - opacity
        // of the red channel, 0.6 for a setting of 40, while blue stays full.
        const QColor drawn = document->page(0)->pdfPage()->render(1).pixelColor(40, 57);
        EXPECT_NEAR(drawn.redF(), 1 - opacity, 0.02) << setting;
        EXPECT_EQ(drawn.blue(), 255);
    }
}

TEST_F(Notes, AreUndoneAndRedoneAcrossSavesAndLeaveOtherAnnotationsAlone)
{
    Document* document = open(PdfBuilder().page().pageEntries("/Annots [<</Subtype /Link /Rect [0 0 9 9]>>]"));
    ASSERT_TRUE(add());
    const std::vector<devhost::pdf::Object*> withNote = annotations(document);
    // The link comes first, then the note and its popup, so withNote[1] is the note.
    ASSERT_THAT(withNote, SizeIs(3));
    Annotation note{withNote[1]};
    const QString modified = note.text("M");
    EXPECT_NE(modified, "");

    // The second round shows that a redone note can be undone again, now starting from a saved
    // document.
    for (int round = 0; round < 2; ++round) {
        // The date is changed behind the history's back, so the check after redo() proves that the
        // original one is put back.
        note.setText("M", "D:1999");
        document->history().undo();
        EXPECT_THAT(annotations(document), ElementsAre(withNote[0]));
        EXPECT_TRUE(document->isModified());
        EXPECT_THAT(saved(document, "/Text"), IsEmpty());

        document->history().redo();
        // Redo must bring back the same dictionaries in the same order, not copies; note still
        // refers to one of them.
        EXPECT_EQ(annotations(document), withNote);
        EXPECT_TRUE(document->isModified());
        EXPECT_EQ(note.text("M"), modified);
        EXPECT_EQ(saved(document, "/Text").at(0)["/Contents"].toString(), "u:An answer");
    }
}

TEST_F(Notes, UndoingOneThatIsGoneChangesNothing)
{
    Document* document = open(PdfBuilder().page());
    ASSERT_TRUE(add());
    devhost::Page* page = document->page(0);
    // The note is removed without the history knowing. Its popup stays, which is the one
    // annotation counted at the end, and undo must neither remove it nor mark the saved document
    // as modified.
    HostPageRemoveAnnot(page, HostPageFindAnnotByDict(page, annotations(document).at(0)), 1);
    ASSERT_TRUE(document->save());

    document->history().undo();
    EXPECT_FALSE(document->isModified());
    EXPECT_THAT(annotations(document), SizeIs(1));
}

TEST_F(Notes, OneWithoutAPopupIsRedoneAlone)
{
    Document* document = open(PdfBuilder().page());
    // With these entries ignored the note gets no popup, so undo and redo have a single annotation
    // to handle.
    entries().ignore<HostMarkupAnnotGetPopup, HostAnnotMgrGet>();
    ASSERT_TRUE(add());

    document->history().undo();
    EXPECT_THAT(annotations(document), IsEmpty());
    document->history().redo();
    EXPECT_THAT(annotations(document), SizeIs(1));
}

} // namespace
