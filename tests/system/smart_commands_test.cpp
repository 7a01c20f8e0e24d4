/*
 * Plays the assistant's web page against the loaded plug-in: it sends commands as JSON through
 * getCmdCheckTip, executeCmd and needFile, and compares the replies and what became of the
 * document, the disk and the host's window. The first tests each follow one exchange in detail.
 * The last walks a table of commands on one document, so each row starts from what the rows before
 * it left behind. For that its fixture boils the state down to lines of text, taken before and
 * after a command, and the new lines are the command's effect.
 */
#include "devhost/ui/document_window.h"
#include "devhost/ui/nav_panels.h"
#include "tests/support/file_dialogs.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/running_plugin.h"
#include "tests/support/user.h"

#include <QAction>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using testing::ElementsAre;

/// Has the user choose a file in whatever file dialog opens while this exists.
class FileChooser : public QTimer
{
public:
    // Create it before the call that opens the dialog: the timer then ticks while the dialog is
    // up, and a tick that finds no file dialog does nothing.
    explicit FileChooser(const QString& path)
    {
        // The path is captured by value, so the caller may pass a temporary, as the tests here do.
        callOnTimeout([path] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                test::enter(*dialog, path);
        });
        // Repeats every 10 milliseconds until the object is destroyed, so one chooser can serve
        // several dialogs in a row.
        start(10);
    }
};

using SmartCommands = test::AssistantTest;

// Compares the whole object, so a key too many fails as much as a wrong value. The domain is built
// from the test server, whose address is known only when the test runs.
TEST_F(SmartCommands, TheConfigurationNamesTheService)
{
    const QJsonObject expected{{"version", "editor_online_cmd_v3"},
                               {"application", "editor_cloud_online"},
                               {"domain", server().url(devhost::Service::kAssistantPath)}};
    EXPECT_EQ(page().callJson("getCmdConfig")["data"], expected);
}

// Follows one conversation: a check leaves the three pages alone, the run deletes page 2, and an
// insertion without a file is refused until the user has chosen one. "New" then lands behind page
// 1, which gives Page 1, New, Page 3.
TEST_F(SmartCommands, ThePageAsksRunsAndHasAFileChosen)
{
    devhost::Document* document = editor().activeDocument();
    // A bare command, as getCmdCheckTip takes it. executeCmd and needFile want it wrapped in a
    // "list".
    const QString deletion = R"({"function":"delete-page","args":{"PageIndexes":"2"}})";
    const QJsonObject done{{"reason", 0}, {"tip", ""}};
    EXPECT_TRUE(page().callJson("getCmdCheckTip", deletion)["data"]["tip"].toString().contains("delete-page"));
    EXPECT_EQ(document->pageCount(), 3);
    EXPECT_EQ(page().callJson("executeCmd", R"({"list":[)" + deletion + "]}")["data"], done);

    const QString insertion = R"({"list":[{"function":"insert-page-from-file","args":{"PageIndex":1}}]})";
    // The insertion names no file, which is answered with reason 5. The same list then goes to
    // needFile unchanged.
    EXPECT_EQ(page().callJson("executeCmd", insertion)["data"]["reason"], 5);
    // The blank, the ampersand and the angle brackets in the name show that the path survives the
    // way from the dialog into the command unharmed.
    const FileChooser user(test::PdfBuilder().page({"New"}).write(scratchPath("a & <b>.pdf")));
    EXPECT_EQ(page().callJson("needFile", insertion)["data"], done);

    // The checks below read the file on disk, which lacks the edits until it is saved.
    ASSERT_TRUE(document->save());
    EXPECT_EQ(test::pdfProblems(document->path()), "");
    EXPECT_THAT(test::pdfPageTexts(document->path()), ElementsAre("Page 1", "New", "Page 3"));
}

// Each list starts with a command that is given no path, followed by one that uses it, so the
// choice has to reach the second. Where that command already names a folder or file, the user's
// choice wins over it.
TEST_F(SmartCommands, AChosenPathGoesIntoTheCommandThatRuns)
{
    devhost::Document* document = editor().activeDocument();
    test::PdfBuilder().page({"Other"}).write(scratchPath("other.pdf"));
    test::PdfBuilder().page({"Chosen"}).write(scratchPath("chosen.pdf"));
    for (const char* folder : {"out", "elsewhere"})
        QDir().mkpath(scratchPath(folder));
    // Lists both folders, "out" first, as "folder/file: texts of its pages", so one comparison
    // shows where a file went and which page it holds.
    const auto written = [this] {
        QStringList files;
        // Each literal becomes a QString here. As plain character pointers, the + below would move
        // the pointer instead of joining text.
        for (const QString folder : {"out", "elsewhere"}) {
            for (const QString& file : QDir(scratchPath(folder)).entryList(QDir::Files))
                files << folder + '/' + file + ": " + test::pdfPageTexts(scratchPath(folder + '/' + file)).join(',');
        }
        return files;
    };
    // The parameters come by value because replace() edits them in place. The chooser lives for
    // just this one call, so its timer cannot answer a dialog of the next with the old path.
    const auto needFile = [this](const QString& chosen, QString params) {
        const FileChooser user(scratchPath(chosen));
        const QJsonValue reply = page().callJson("needFile", params.replace("~/", scratchPath("") + '/'));
        return QJsonDocument(reply["data"].toObject()).toJson(QJsonDocument::Compact);
    };
    // QJsonObject keeps its keys sorted, so "reason" comes before "tip" in the compact text
    // whatever the reply's order was.
    const QByteArray done = R"({"reason":0,"tip":""})";

    // The command asks for "elsewhere" but the user picks "out", and the file has to appear in
    // "out" alone.
    EXPECT_EQ(needFile("out", R"({"isFolder":true,"list":[{"function":"summarise","args":{}},)"
                              R"({"function":"extract-page","args":{"PageIndexes":"1","ZQFolder":"~/elsewhere"}}]})"),
              done);
    EXPECT_THAT(written(), ElementsAre("out/three pages_extracted.pdf: Page 1"));

    // Now the command names no folder at all, and the chosen one is filled in. The file of the
    // first step stays in the list.
    EXPECT_EQ(needFile("elsewhere", R"({"isFolder":true,"list":[{"function":"summarise","args":{}},)"
                                    R"({"function":"extract-page","args":{"PageIndexes":"2"}}]})"),
              done);
    EXPECT_THAT(written(),
                ElementsAre("out/three pages_extracted.pdf: Page 1", "elsewhere/three pages_extracted.pdf: Page 2"));

    // Without "isFolder" the choice is a file. It replaces other.pdf in "DIText", so the inserted
    // page reads "Chosen" and not "Other".
    EXPECT_EQ(needFile("chosen.pdf",
                       R"({"list":[{"function":"summarise","args":{}},)"
                       R"({"function":"insert-page-from-file","args":{"PageIndex":1,"DIText":"~/other.pdf"}}]})"),
              done);
    ASSERT_TRUE(document->save());
    EXPECT_THAT(test::pdfPageTexts(document->path()), ElementsAre("Page 1", "Chosen", "Page 2", "Page 3"));
    // Still the two extracted files: the insertion changed the open document and wrote nothing to
    // either folder.
    EXPECT_EQ(written().size(), 2);
}

/// Each command, in an order in which each shows. A button of the ribbon that the development host lacks is added
/// under its group. "~/" stands for the scratch folder, where "other.pdf" has the pages A and B.
const struct {
    // The "function" of the command, also named in the trace of a failure.
    const char* keyword;
    // A JSON object as text. It is pasted into the command as it stands, so it has to be valid
    // JSON, "{}" where there is nothing to say.
    const char* args;
    // The one line that facts() has to gain, letter for letter. For the page rows it lists all
    // pages after the edit: replacing page 1 of "A,B,Page 1 turned,Page 3," by page 2 of other.pdf
    // gives "B,B,Page 1 turned,Page 3,". The empty text at the end is the blank page.
    const char* effect;
    // The ribbon page and the group, joined by an underscore. Rows whose effect starts with
    // "pressed " need it, the others leave it empty.
    const char* group = "";
} kEveryCommand[] = {
    // clang-format off
    {"layout", R"({"Option":"facing-continuous-page-view-mode"})", "pressed Ribbon_Action_TwoColumns", "View_Display"},
    {"import-comment-from-pdf", "{}", "pressed Ribbon_Action_Import", "Comment_Manage"},
    {"auto-scroll-page", "{}", "pressed Ribbon_Action_AutoScroll", "View_AutoScroll"},
    {"toggle-comment-visible", R"({"Visible":false})", "pressed Ribbon_Menu_Item_HideAllComment", "Comment_Manage"},
    {"active-marquee", "{}", "pressed Ribbon_Action_Marquee", "View_Assistant"},
    {"active-loupe", "{}", "pressed Home_MakePage_Zoom_Loupe", "View_Assistant"},
    {"read-current-page-only", "{}", "pressed Ribbon_Action_Read_CurPage", "View_Speech"},
    {"read-from-current-page-to-end", "{}", "pressed Ribbon_Action_Read_FromCurPage", "View_Speech"},
    {"stop-reading", "{}", "pressed Ribbon_Action_Read_Stop", "View_Speech"},
    {"append-form-data", "{}", "pressed Ribbon_Menu_Item_FormExportAppend", "Form_Data"},
    {"combine-form-data", "{}", "pressed Ribbon_Menu_Item_FormExportCombine", "Form_Data"},
    {"reset-form", "{}", "pressed Ribbon_Action_ResetForm", "Form_Data"},
    {"print", "{}", "pressed Ribbon_Action_MenuBar_Print", "Home_File"},
    {"show-properties", "{}", "pressed Ribbon_Action_MenuBar_GeneralInfo", "Home_File"},
    {"active-fill-sign", "{}", "pressed Ribbon_Action_FillandSign", "Protect_Sign"},
    {"edit-object", R"({"Type":"image"})", "pressed Ribbon_Action_EditPageObject_Image", "Home_Edit"},
    {"edit-text", "{}", "pressed Ribbon_Action_EditText", "Home_Edit"},
    {"quick-ocr", "{}", "pressed Ribbon_Action_QuickOcr", "Home_Convert"},
    {"edit-static-xfa", "{}", "pressed Ribbon_Action_EditXFAForm", "Form_Edit"},
    {"add-form-tooltip", "{}", "pressed Ribbon_Action_AddTooltip", "Form_Edit"},
    {"add-certificate", "{}", "pressed Ribbon_Action_Security_Policles", "Protect_Security"},
    {"remove-security", "{}", "pressed Ribbon_Action_Remove_Security", "Protect_Security"},
    {"create-blank-pdf", "{}", "pressed Ribbon_Action_FromBlankPage", "Convert_Convert"},

    {"rotate-pages", R"({"PageRange":"1","Direction":"clockwise"})", "pages Page 1 turned,Page 2,Page 3"},
    {"delete-page", R"({"PageIndexes":"2"})", "pages Page 1 turned,Page 3"},
    {"insert-page-with-blank", R"({"PageIndex":2,"Option":"after"})", "pages Page 1 turned,Page 3,"},
    {"insert-page-from-file", R"({"PageIndex":1,"Option":"before","DIText":"~/other.pdf"})",
     "pages A,B,Page 1 turned,Page 3,"},
    {"replace-page", R"({"From":1,"To":1,"DestPageIndexes":"2","DIText":"~/other.pdf"})",
     "pages B,B,Page 1 turned,Page 3,"},
    {"extract-page", R"({"PageIndexes":"3","Option":"modeOne","ZQFolder":"~/out"})",
     "extracted three pages_extracted.pdf"},

    {"go-to", R"({"PageIndex":4})", "on page 4"},
    {"toggle-attachment", "{}", "panel ShowHideFileAttachment"},
    {"toggle-bookmarks", "{}", "panel ShowHideBookmarks"},
    {"toggle-layers", "{}", "panel ShowHideOptCont"},
    {"toggle-articles", "{}", "panel ShowHideArticle"},
    {"open-form-order", "{}", "panel ShowHideForms"},
    {"open-form-preference", "{}",
     "told An editor would now show “Forms” in its preferences. The development host has none."},
    {"full-screen-mode", "{}", "full screen"},
    // clang-format on
};

// Supplies what the table's rows refer to and turns the state of host, document and disk into
// comparable lines.
class EveryCommand : public test::AssistantTest
{
protected:
    // The rows' "~/other.pdf" and "~/out" have to exist before the first command runs.
    EveryCommand()
    {
        test::PdfBuilder().page({"A"}).page({"B"}).write(scratchPath("other.pdf"));
        QDir().mkpath(scratchPath("out"));
    }

    // Makes sure the button exists and records its presses. "View_Display" leads to the page
    // "Ribbon_Page_View" and the group "Ribbon_Group_View_Display". Offer each name once, since a
    // second connection would record each press twice.
    void offerButton(const QString& group, const QString& name)
    {
        devhost::Ribbon& ribbon = desktop().currentWindow().ribbon();
        const QString page = "Ribbon_Page_" + group.section('_', 0, 0);
        QAction* action = ribbon.findAction(name, "Ribbon_Group_" + group, page);
        if (!action) {
            // The ribbon is the parent and so deletes the action.
            action = new QAction(name, &ribbon);
            action->setObjectName(name);
            ribbon.addPage(page, {}).addGroup("Ribbon_Group_" + group, group).add(action);
        }
        // Applies to found and new actions alike. A found one keeps the handlers it had.
        QObject::connect(action, &QAction::triggered, [this, name] { m_pressed << "pressed " + name; });
    }

    // Looked up anew on each call, because the panels belong to the window of whichever document
    // is active.
    devhost::NavPanels& panels() { return devhost::DocumentWindow::of(editor().activeDocument())->navPanels(); }

    /// What a command may change, the buttons that were pressed since the last call included.
    QStringList facts()
    {
        devhost::Document* document = editor().activeDocument();
        // Takes the presses and empties the record in one step, so a press shows up in a single
        // call of facts().
        QStringList facts = std::exchange(m_pressed, {});
        QStringList pages;
        for (int index = 0; index < document->pageCount(); ++index) {
            devhost::Page* page = document->page(index);
            // A quarter turn gives the page's matrix a non-zero m12, which is 0 for an upright
            // page. A half turn would leave it 0 and go unnoticed here.
            pages << QString::fromStdWString(page->text().characters()).trimmed()
                         + (page->pdfPage()->toView().m12() != 0 ? " turned" : "");
        }
        // currentPage() counts from 0 and the commands from 1, so "go-to" with 4 reads "on page
        // 4".
        facts << "pages " + pages.join(',') << "on page " + QString::number(document->view()->currentPage() + 1);
        for (const QString& file : QDir(scratchPath("out")).entryList(QDir::Files))
            facts << "extracted " + file;
        if (const QString panel = panels().shownPanel(); !panel.isEmpty())
            facts << "panel " + panel;
        for (const QString& text : m_user.texts())
            facts << "told " + text;
        if (desktop().currentWindow().isFullScreen())
            facts << "full screen";
        return facts;
    }

private:
    // Filled by the connections of offerButton() and emptied by facts().
    QStringList m_pressed;
    // Its texts become the "told" lines, such as the one that "open-form-preference" expects.
    test::MessageAnswerer m_user{QMessageBox::Ok};
};

TEST_F(EveryCommand, IsOfferedByTheLoadedLibraryAndDoesWhatItSays)
{
    // Buttons and panels are all in place before the first command, so that none of them turns up
    // as a row's effect.
    for (const auto& row : kEveryCommand) {
        // section(' ', 1) is what follows the first blank: "pressed Ribbon_Action_Print" would
        // give "Ribbon_Action_Print".
        if (QString(row.effect).startsWith("pressed "))
            offerButton(row.group, QString(row.effect).section(' ', 1));
    }
    for (const char* panel :
         {"ShowHideFileAttachment", "ShowHideBookmarks", "ShowHideOptCont", "ShowHideArticle", "ShowHideForms"}) {
        // A panel the host already has is kept. The others get an empty widget, as the rows ask
        // only which panel is shown.
        if (!panels().has(panel))
            panels().add(panel, panel, {}, new QWidget);
    }

    const QJsonObject done{{"reason", 0}, {"tip", ""}};
    for (const auto& row : kEveryCommand) {
        SCOPED_TRACE(row.keyword);
        // Both values go into one arg() call, so a percent sign within the arguments is not taken
        // for a placeholder.
        const QString command = QString(R"({"function":"%1","args":%2})")
                                    .arg(row.keyword, QString(row.args).replace("~/", scratchPath("") + '/'));
        // Also clears the presses of the row before, which would otherwise count for this one.
        const QStringList before = facts();
        EXPECT_EQ(page().callJson("getCmdCheckTip", command)["ret"], 0);
        EXPECT_EQ(facts(), before) << "A check changes nothing";

        EXPECT_EQ(page().callJson("executeCmd", R"({"list":[)" + command + "]}")["data"], done);
        // Keeps the lines that are new. Turning page 1 replaces "pages Page 1,Page 2,Page 3" by
        // "pages Page 1 turned,Page 2,Page 3", and only the latter remains. A line that merely
        // vanished is not reported, while a second new line fails the row.
        QStringList effects = facts();
        effects.erase(std::remove_if(effects.begin(), effects.end(),
                                     [&before](const QString& fact) { return before.contains(fact); }),
                      effects.end());
        EXPECT_THAT(effects, ElementsAre(row.effect));
    }
}

} // namespace
