/*
 * Checks what the host reports to a plug-in, and in what order, as documents are opened, switched,
 * undone and closed. The fixture registers a table of callbacks, and these and the undo callbacks
 * all end in note(), which appends an entry such as "open a" to a shared log. A test acts through
 * the editor, a host function or a button, then drains the log with heard() and compares it.
 * Setting closeOn makes note() close the document from inside that callback.
 */
#include "devhost/core/containers.h"
#include "sdk/entries/annotations.h"
#include "sdk/entries/app.h"
#include "sdk/entries/document.h"
#include "sdk/entries/pdf_document.h"
#include "sdk/strings.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/test_host.h"
#include "tests/support/user.h"

#include <deque>
#include <utility>

namespace {

using devhost::Document;
using test::PdfBuilder;
using testing::ElementsAre;
using testing::IsEmpty;

/// Listens as the plug-in does.
class Documents : public test::HostTest
{
protected:
    Documents()
    {
        // The lambdas capture nothing, as plain function pointers require; the fixture reaches
        // them as self through client.
        m_events.client = this;
        m_events.OnDocDidOpen = [](void* self, Document* document) { hear(self, "open", document); };
        m_events.OnDocActivate = [](void* self, Document* document) { hear(self, "activate", document); };
        m_events.OnDocDeactivate = [](void* self, Document* document) { hear(self, "leave", document); };
        m_events.OnDocDidClose = [](void* self, Document* document) { hear(self, "close", document); };
        HostAppRegisterDocEventHandler(&m_events);
    }
    // Unloads here because m_events, m_steps and m_heard outlive this body, and a late release
    // callback still writes to them.
    ~Documents() override { host().unloadPlugin(); }

    Document* open(const QString& name) { return editor().open(PdfBuilder().pages(4).write(scratchPath(name))); }
    // Empties the log, so each check sees only what came after the previous one.
    std::vector<QString> heard() { return std::exchange(m_heard, {}); }

    void addUndoStep(Document* document, const QString& name)
    {
        // The host calls back later with the step's address, so the step is put in place before
        // its record is filled in. A deque doesn't move its elements when it grows at the end; a
        // vector could.
        Step& step = m_steps.emplace_back(Step{this, name, document, {}});
        step.record.client = &step;
        step.record.OnUndo = [](void* client) { static_cast<Step*>(client)->report("undo"); };
        step.record.OnRedo = [](void* client) { static_cast<Step*>(client)->report("redo"); };
        step.record.OnUndoRelease = [](void* client) { static_cast<Step*>(client)->report("release"); };
        HostAppAddUndoItem(L"Note", document, 0, &step.record);
    }

    QString closeOn; ///< The event from within which the document is closed.

private:
    struct Step {
        Documents* test;
        QString name;
        Document* document;
        _zk_undo_callbacks_ record;

        void report(const QString& event) const { test->note(event, name, document); }
    };

    static void hear(void* self, const QString& event, Document* document)
    {
        // By way of a page, whose handle has to be good in every event.
        static_cast<Documents*>(self)->note(event, HostPageGetDocument(HostDocumentGetPage(document, 0))->title(),
                                            document);
    }

    void note(const QString& event, const QString& subject, Document* document)
    {
        // Logged before closing, so the events raised by the close follow the one that caused it.
        // They re-enter this method.
        m_heard.push_back(event + ' ' + subject);
        if (event == closeOn)
            HostDocumentClose(document, 0, 0, 0);
    }

    _zk_docevent_callbacks_ m_events;
    std::deque<Step> m_steps;
    std::vector<QString> m_heard;
};

TEST_F(Documents, EventsFollowOpeningSwitchingAndClosing)
{
    Document* a = open("a");
    Document* b = open("b");
    EXPECT_THAT(heard(), ElementsAre("activate a", "open a", "leave a", "activate b", "open b"));

    // A path that is already open gives back the same document and only switches to it: the count
    // stays at 2 and no "open" is heard.
    EXPECT_EQ(editor().open(a->path()), a);
    EXPECT_EQ(HostAppCountDocuments(), 2);
    EXPECT_THAT(heard(), ElementsAre("leave b", "activate a"));

    HostDocumentClose(a, 0, 0, 0);
    // The remaining document is activated before the close is reported.
    EXPECT_THAT(heard(), ElementsAre("leave a", "activate b", "close a"));
    EXPECT_NE(HostAppEntry158(), nullptr);
    HostDocumentClose(b, 0, 0, 0);
    EXPECT_THAT(heard(), ElementsAre("leave b", "close b"));
    EXPECT_EQ(HostAppEntry158(), nullptr);
}

TEST_F(Documents, HiddenAndUnreadableFilesRaiseNoEvents)
{
    EXPECT_EQ(HostDocumentOpenWithParams(L"/no/such.pdf", {}), nullptr);
    const std::wstring path = PdfBuilder().page().write(scratchPath("hidden")).toStdWString();
    Document* hidden = HostDocumentOpenFile(path.c_str(), "", false, false);
    // A hidden document has a handle and a path but isn't counted, and even closing it raises no
    // event.
    EXPECT_EQ(sdk::wideResult(HostDocumentGetFilePath, hidden), path);
    EXPECT_FALSE(HostDocumentEntry105(hidden));
    EXPECT_EQ(HostAppCountDocuments(), 0);
    HostDocumentClose(hidden, 0, 0, 0);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Documents, ADocumentMayBeClosedFromWithinAnyCall)
{
    for (const char* event : {"activate", "open", "leave", "undo", "release", "close"}) {
        SCOPED_TRACE(event);
        closeOn = event;
        // A close from within "activate" or "open" may leave nothing to return.
        if (Document* document = open("a")) {
            addUndoStep(document, "step");
            EXPECT_TRUE(test::press(desktop(), "Ribbon_Action_Undo"));
            // Under "undo" the callback has already closed the document, so this is a second close
            // through the same handle. Under "leave", "release" and "close" this call starts the
            // closing that the callback then asks for again.
            HostDocumentClose(document, 0, 0, 0);
        }
        test::flushEvents();
        EXPECT_THAT(heard(), testing::Contains("close a").Times(1));
        EXPECT_EQ(HostAppGetActiveDocument(), nullptr);
        EXPECT_THAT(devhost::liveObjects(), IsEmpty());
    }
}

TEST_F(Documents, UndoStepsAreReleasedWhenDroppedClosedOrUnloaded)
{
    Document* other = open("other");
    addUndoStep(other, "kept");
    Document* document = open("a");
    // Undo is kept per document: "kept" belongs to the other one, so there is nothing to undo
    // here.
    EXPECT_FALSE(test::press(desktop(), "Ribbon_Action_Undo"));
    addUndoStep(document, "1");
    addUndoStep(document, "2");
    heard();

    for (const char* action : {"Undo", "Undo", "Redo"})
        EXPECT_TRUE(test::press(desktop(), QString("Ribbon_Action_") + action));
    // Step 1 is done and step 2 undone at this point. Adding 3 drops what could be redone, so 2 is
    // released while 1 and 3 remain.
    addUndoStep(document, "3");
    EXPECT_FALSE(test::press(desktop(), "Ribbon_Action_Redo"));
    EXPECT_THAT(heard(), ElementsAre("undo 2", "undo 1", "redo 1", "release 2"));

    editor().close(document);
    EXPECT_THAT(heard(), ElementsAre("leave a", "release 1", "release 3", "activate other", "close a"));
    // Unloading releases the steps of documents still open and ends the reports, so the close that
    // follows adds neither "leave" nor "close".
    host().unloadPlugin();
    editor().close(other);
    EXPECT_THAT(heard(), ElementsAre("release kept"));
}

TEST_F(Documents, DeletingPagesIsAnnouncedKeepsHandlesAndIsSaved)
{
    Document* document = open("a.pdf");
    devhost::Page* second = document->page(1);
    devhost::Page* third = document->page(2);
    std::vector<devhost::Page*> announced;
    _zk_ppoevent_callbacks_ events;
    events.client = &announced;
    // Runs before the pages go, so the indexes still count the old order and lead to the right
    // handles.
    events.OnBeforeDeletePages = [](void* client, Document* owner, _t_ZT_WordArray* indexes) {
        for (const int index : indexes->items)
            static_cast<std::vector<devhost::Page*>*>(client)->push_back(owner->page(index));
    };
    HostAppRegisterPageOrganizerEventHandler(&events);

    // Refused as a whole: an empty list, an index past the last one, 3, a negative index beside a
    // valid one, and all the pages at once.
    for (const std::vector<int>& refused : {std::vector<int>{}, {4}, {-1, 1}, {0, 1, 2, 3}})
        EXPECT_FALSE(editor().deletePages(*document, refused));
    EXPECT_FALSE(HostDocumentIsModified(document));

    // A repeated index counts once. Page 1 is deleted, the old page 2 moves to index 1 under the
    // same handle, and the deleted page's handle still leads to its document.
    EXPECT_TRUE(editor().deletePages(*document, {1, 1}));
    EXPECT_THAT(announced, ElementsAre(second));
    EXPECT_EQ(HostDocumentGetPage(document, 1), third);
    EXPECT_EQ(HostPageGetDocument(second), document);

    EXPECT_TRUE(HostDocumentIsModified(document));
    EXPECT_TRUE(HostDocumentSave(document, 0, 0, 1, 1));
    EXPECT_FALSE(HostDocumentIsModified(document));
    EXPECT_EQ(test::pdfPageTexts(document->path()), QStringList({"Page 1", "Page 3", "Page 4"}));
}

TEST_F(Documents, PermissionsComeFromTheFile)
{
    // The fixture's own open() hides the inherited one, hence the qualified name. The flags given
    // to encrypt() are those withheld: copying and deleting pages are refused, annotating is not.
    Document* document =
        TestHost::open(PdfBuilder().pages(2).encrypt("", sdk::kPermissionCopy | sdk::kPermissionAssemble));
    EXPECT_TRUE(HostDocumentIsProtected(document));
    EXPECT_FALSE(HostDocumentCheckPermission(document, sdk::kPermissionCopy));
    EXPECT_TRUE(HostDocumentQueryPermission(document, sdk::kPermissionAnnotate));
    EXPECT_FALSE(editor().deletePages(*document, {0}));
    EXPECT_FALSE(HostDocumentCheckPermission(nullptr, sdk::kPermissionCopy));
}

TEST_F(Documents, APdfOfThePluginBecomesTheHosts)
{
    const std::wstring path = PdfBuilder()
                                  .pages(2)
                                  .catalogEntries("/PageLayout /TwoColumnLeft")
                                  .write(scratchPath("work.pdf"))
                                  .toStdWString();
    // The title comes from the name given here, not from work.pdf, and the layout from the file's
    // catalog.
    Document* document = HostDocumentOpenPdfDoc(HostPdfDocumentOpen(path.c_str(), ""), L"Translation.pdf");
    EXPECT_EQ(document, HostAppGetActiveDocument());
    EXPECT_THAT(heard(), ElementsAre("activate Translation.pdf", "open Translation.pdf"));
    EXPECT_EQ(document->view()->layout(), devhost::DocView::Layout::TwoColumns);
}

} // namespace
