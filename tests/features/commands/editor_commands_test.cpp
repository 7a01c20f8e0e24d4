#include "devhost/ui/document_window.h"
#include "devhost/ui/nav_panels.h"
#include "features/commands/element_text.h"
#include "sdk/entries/ribbon.h"
#include "tests/features/commands/fixture.h"

#include <QAction>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EditorCommands : public SmartCommandTest
{
protected:
    /// Gives the ribbon every action that is asked for. Reading aloud counts as switched on.
    void offerEveryAction()
    {
        entries().bind<HostRibbonFindAction>([this](const QString* name, const QString* group, const QString* page) {
            auto* action = new QAction(&window);
            action->setEnabled(*name != "Ribbon_Action_Read_Activate");
            record(action, QString(*page + ' ' + *group + ' ' + *name).remove("Ribbon_Page_").remove("Ribbon_Group_"));
            return action;
        });
    }

    QAction* addSpeechAction(const QString& name)
    {
        auto* action = new QAction(name, &window);
        action->setObjectName("Ribbon_Action_Read_" + name);
        record(action, name);
        window.ribbon().addPage("Ribbon_Page_View", {}).addGroup("Ribbon_Group_View_Speech", "Speech").add(action);
        return action;
    }

    QStringList takePressed() { return std::exchange(m_pressed, {}); }

private:
    void record(QAction* action, const QString& label)
    {
        QObject::connect(action, &QAction::triggered, [this, label] { m_pressed << label; });
    }

    QStringList m_pressed;
};

enum Needs { kNothing = 0, kEditing = 1, kPermission = 2 };

const struct {
    const char* keyword;
    const char* args;
    const char* action;
    const char* question; ///< A part of it.
    int needs = kNothing;
} kButtons[] = {
    // clang-format off
    {"layout", R"({"Option":"single-page-view-mode"})", "View View_Display Ribbon_Action_SinglePage", ""},
    {"layout", R"({"Option":"continuous-view-mode"})", "View View_Display Ribbon_Action_OneColumn", ""},
    {"layout", R"({"Option":"facing-page-view-mode"})", "View View_Display Ribbon_Action_TwoPages", ""},
    {"layout", R"({"Option":"separate-cover-page-view-mode"})", "View View_Display Ribbon_Action_SeparateCoverPage", ""},
    {"layout", R"({"Option":"h-continuous-view-mode"})", "View View_Display Ribbon_Action_HSplit", ""},
    {"import-comment-from-pdf", "{}", "Comment Comment_Manage Ribbon_Action_Import", "Import", kPermission},
    {"auto-scroll-page", "{}", "View View_AutoScroll Ribbon_Action_AutoScroll", ""},
    {"toggle-comment-visible", "null", "Comment Comment_Manage Ribbon_Menu_Item_ShowAllComment", "Show"},
    {"toggle-comment-visible", R"({"Visible":0})", "Comment Comment_Manage Ribbon_Menu_Item_ShowAllComment", "Show"},
    {"toggle-comment-visible", R"({"Visible":false})", "Comment Comment_Manage Ribbon_Menu_Item_HideAllComment", "Hide"},
    {"active-marquee", "{}", "View View_Assistant Ribbon_Action_Marquee", ""},
    {"active-loupe", "{}", "View View_Assistant Home_MakePage_Zoom_Loupe", ""},
    {"read-current-page-only", "{}", "View View_Speech Ribbon_Action_Read_CurPage", "page aloud"},
    {"read-from-current-page-to-end", "{}", "View View_Speech Ribbon_Action_Read_FromCurPage", "to the end"},
    {"stop-reading", "{}", "View View_Speech Ribbon_Action_Read_Stop", "Stop"},
    {"append-form-data", "{}", "Form Form_Data Ribbon_Menu_Item_FormExportAppend", "Append", kPermission},
    {"combine-form-data", "{}", "Form Form_Data Ribbon_Menu_Item_FormExportCombine", "Combine"},
    {"reset-form", "{}", "Form Form_Data Ribbon_Action_ResetForm", "Reset", kPermission},
    {"print", "{}", "  Ribbon_Action_MenuBar_Print", "Print"},
    {"show-properties", "{}", "  Ribbon_Action_MenuBar_GeneralInfo", ""},
    {"active-fill-sign", "{}", "Protect Protect_Sign Ribbon_Action_FillandSign", ""},
    {"edit-object", R"({"Type":"shading"})", "Home Home_Edit Ribbon_Action_EditPageObject_Shading", "", kEditing | kPermission},
    {"edit-object", R"({"Type":"Text"})", "Home Home_Edit Ribbon_Action_EditPageObject_All", "", kEditing | kPermission},
    {"edit-text", "{}", "Home Home_Edit Ribbon_Action_EditText", "", kEditing | kPermission},
    {"quick-ocr", "{}", "Home Home_Convert Ribbon_Action_QuickOcr", "Recognize", kEditing | kPermission},
    {"edit-static-xfa", "{}", "Form Form_Edit Ribbon_Action_EditXFAForm", "XFA", kEditing | kPermission},
    {"add-form-tooltip", "{}", "Form Form_Edit Ribbon_Action_AddTooltip", "tooltips", kEditing | kPermission},
    {"add-certificate", "{}", "Protect Protect_Security Ribbon_Action_Security_Policles", "certificate", kEditing},
    {"remove-security", "{}", "Protect Protect_Security Ribbon_Action_Remove_Security", "Remove", kEditing},
    {"create-blank-pdf", "{}", "Convert Convert_Convert Ribbon_Action_FromBlankPage", "blank", kEditing},
    // clang-format on
};

TEST_F(EditorCommands, EachAsksItsQuestionAndPressesItsButton)
{
    offerEveryAction();
    open(test::PdfBuilder().pages(1));
    for (const auto& row : kButtons) {
        SCOPED_TRACE(row.action);
        const std::string question = check(row.keyword, row.args);
        EXPECT_THAT(question, HasSubstr(row.question));
        EXPECT_EQ(question.empty(), !*row.question);
        EXPECT_THAT(takePressed(), IsEmpty());

        EXPECT_EQ(run(row.keyword, row.args), kDone);
        EXPECT_THAT(takePressed(), ElementsAre(row.action));
    }
}

TEST_F(EditorCommands, ALockedDocumentStopsOnlyThoseThatChangeItAndNoQuestion)
{
    offerEveryAction();
    open(test::PdfBuilder().pages(1).encrypt("", sdk::kPermissionAnnotate));
    for (const auto& row : kButtons) {
        SCOPED_TRACE(row.action);
        const bool stopped = row.needs & kPermission;
        EXPECT_THAT(check(row.keyword, row.args), HasSubstr(row.question));
        EXPECT_EQ(run(row.keyword, row.args),
                  stopped ? "This command needs an open document whose security settings allow it." : kDone);
        EXPECT_EQ(takePressed().isEmpty(), stopped);
    }
}

TEST_F(EditorCommands, TheReadingEditionKnowsFewerAndTestsNoPermission)
{
    facts().editingEdition = false;
    offerEveryAction();
    for (const auto& row : kButtons)
        EXPECT_EQ(run(row.keyword, row.args), row.needs & kEditing ? kNotSupported : kDone) << row.keyword;
    EXPECT_EQ(check("quick-ocr"), "");

    open(test::PdfBuilder().pages(2));
    EXPECT_EQ(check("delete-page"), "");
    EXPECT_EQ(run("delete-page", R"({"PageIndexes":"1"})"), kNotSupported);
}

TEST_F(EditorCommands, OnlyTheFirstKnownCommandOfARequestRuns)
{
    offerEveryAction();
    const std::string print = command("print");
    for (const std::string& params : {request(command("fly") + ',' + print + ',' + command("active-loupe")),
                                      R"({"list":{"b":)" + command("active-loupe") + R"(,"a":)" + print + "}}"}) {
        EXPECT_EQ(commands().ExecuteCmd(params), "{\"data\":{\"reason\":0,\"tip\":\"\"},\"ret\":0}\n");
        EXPECT_THAT(takePressed(), ElementsAre("  Ribbon_Action_MenuBar_Print"));
    }
}

TEST_F(EditorCommands, MalformedRequestsRunNothing)
{
    offerEveryAction();
    const std::string print = command("print");
    const std::string requests[] = {"",
                                    "{",
                                    "[1]",
                                    R"({"list":"print"})",
                                    request(""),
                                    request("7," + print),
                                    request(R"({"function":5},)" + print),
                                    R"({"function":"print"})"};
    for (const std::string& params : requests) {
        EXPECT_EQ(outcome(commands().ExecuteCmd(params)), kNotSupported) << params;
        EXPECT_EQ(outcome(commands().GetCmdCheckTip(params)), "") << params;
    }
    EXPECT_THAT(takePressed(), IsEmpty());
}

TEST_F(EditorCommands, ReadingAloudIsSwitchedOnFirstButNotJustToStop)
{
    EXPECT_EQ(run("read-current-page-only"), kNotSupported);
    addSpeechAction("Activate");
    QAction* read = addSpeechAction("CurPage");
    addSpeechAction("Stop");

    check("read-current-page-only");
    EXPECT_EQ(run("stop-reading"), kDone);
    EXPECT_THAT(takePressed(), IsEmpty());
    EXPECT_EQ(run("read-current-page-only"), kDone);
    EXPECT_THAT(takePressed(), ElementsAre("Activate", "CurPage"));

    read->setEnabled(false);
    EXPECT_EQ(run("read-current-page-only"), kFailed);
}

TEST_F(EditorCommands, ALayoutIsChosenOnTheViewPage)
{
    devhost::Document* document = open(test::PdfBuilder().pages(2));
    EXPECT_EQ(run("layout", R"({"Option":1})"), kDone);
    EXPECT_EQ(window.ribbon().currentPageName(), "Ribbon_Page_Home");

    EXPECT_EQ(run("layout", R"({"Option":"sideways"})"), kNotSupported);
    EXPECT_EQ(window.ribbon().currentPageName(), "Ribbon_Page_View");
    EXPECT_EQ(run("layout", R"({"Option":"facing-continuous-page-view-mode"})"), kDone);
    EXPECT_EQ(document->view()->layout(), devhost::DocView::Layout::TwoColumns);
}

TEST_F(EditorCommands, GoingToAPageTakesOnlyAnIntegerWithinTheDocument)
{
    EXPECT_EQ(run("go-to", R"({"PageIndex":1})"), kFailed);
    EXPECT_EQ(commands().GetActivePage(0), nullptr);

    devhost::Document* document = open(test::PdfBuilder().pages(3));
    for (const std::string number : {"0", "4", "\"3\"", "2.0", "4294967298", "null"})
        EXPECT_EQ(run("go-to", R"({"PageIndex":)" + number + '}'), kFailed) << number;
    EXPECT_EQ(check("go-to", R"({"PageIndex":3})"), "");
    EXPECT_EQ(document->view()->currentPage(), 0);
    EXPECT_EQ(run("go-to", R"({"PageIndex":3})"), kDone);
    EXPECT_EQ(document->view()->currentPage(), 2);

    EXPECT_EQ(commands().GetActivePage(2), document->page(2)->pdfPage());
    EXPECT_EQ(commands().GetActivePage(3), nullptr);
}

TEST_F(EditorCommands, PanelsOpenAndCloseWhereTheEditorHasThem)
{
    EXPECT_EQ(run("toggle-layers"), kNotSupported);
    devhost::NavPanels& panels = devhost::DocumentWindow::of(open(test::PdfBuilder().pages(1)))->navPanels();
    EXPECT_EQ(run("toggle-layers"), kNotSupported);

    for (const auto& [keyword, panel] : {std::pair("toggle-attachment", "ShowHideFileAttachment"),
                                         {"toggle-bookmarks", "ShowHideBookmarks"},
                                         {"toggle-layers", "ShowHideOptCont"},
                                         {"toggle-articles", "ShowHideArticle"},
                                         {"open-form-order", "ShowHideForms"}}) {
        if (!panels.has(panel))
            panels.add(panel, panel, {}, new QWidget);
        EXPECT_EQ(check(keyword), "");
        EXPECT_EQ(panels.shownPanel(), "");
        EXPECT_EQ(run(keyword), kDone);
        EXPECT_EQ(panels.shownPanel(), panel);
        EXPECT_EQ(run(keyword, R"({"Toggle":false})"), kDone);
        EXPECT_EQ(panels.shownPanel(), "");
    }
}

TEST_F(EditorCommands, FullScreenAndPreferencesAreLeftAloneByTheirChecks)
{
    const test::MessageAnswerer user(QMessageBox::Ok);
    EXPECT_EQ(check("full-screen-mode"), "");
    EXPECT_EQ(check("open-form-preference"), "Open the preferences for forms?");
    EXPECT_FALSE(window.isFullScreen());

    EXPECT_EQ(run("full-screen-mode"), kDone);
    EXPECT_TRUE(window.isFullScreen());
    EXPECT_EQ(run("open-form-preference"), kDone);
    ASSERT_EQ(user.texts().size(), 1U);
    EXPECT_TRUE(user.texts()[0].contains("“Forms”"));
}

TEST_F(EditorCommands, TextElementsAreJoinedWithSpaces)
{
    std::vector<aiass_extrator::TextElement> elements(3);
    EXPECT_EQ(TextElementArray2Text(elements), "");
    elements[0].texts.emplace_back().text = L"un";
    elements[2].texts.emplace_back().text = L"café";
    EXPECT_EQ(TextElementArray2Text(elements), "un café");
}

} // namespace
