/*
 * Drives the toolbar that comes up over selected text, together with its menu, inside the test
 * host. The fixture starts the plug-in and opens a document of two pages; buttons() then selects
 * text, which raises the toolbar, and openMenu() and pinOf() depend on that. Later tests follow a
 * text id from the selection through the module's table to the page's answer, and read the
 * resulting notes back from saved files.
 */
#include "devhost/pdf/annotation.h"
#include "document/text_ids.h"
#include "plugin/float_toolbar/actions.h"
#include "plugin/float_toolbar/menu.h"
#include "sdk/entries/siblings.h"
#include "sdk/entries/skin.h"
#include "tests/support/linked_plugin.h"
#include "tests/support/pdf_tools.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QToolButton>

#include <set>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

class FloatToolbar : public test::LinkedPluginTest
{
protected:
    FloatToolbar()
    {
        startPlugin();
        document = open(test::PdfBuilder().page({"First page"}).page({"Second page"}));
    }

    /// Selects text, and answers the buttons that come up by position, without the prefix of their names.
    std::vector<std::pair<int, QString>> buttons()
    {
        // The drag is what raises the toolbar, so callers also use this for its effect alone. Of a
        // name the last part is kept: "AI_FloatBar_More" gives "More".
        EXPECT_TRUE(test::dragOver(desktop(), L"First"));
        std::vector<std::pair<int, QString>> found;
        for (const auto& [position, button] : desktop().floatToolbar().buttons())
            found.emplace_back(position, button->objectName().section('_', -1));
        return found;
    }

    QMenu* openMenu()
    {
        // The toolbar must have come up before. popup() returns at once, where exec() would block
        // the test.
        QMenu* menu = desktop().floatToolbar().findChild<QToolButton*>("AI_FloatBar_More")->menu();
        menu->popup({});
        return menu;
    }

    static QToolButton* pinOf(QMenu* menu, const QString& action)
    {
        // Pins share one name, so the search starts from the parent that a pin has in common with
        // its action's button.
        return menu->findChild<QToolButton*>(action)->parent()->findChild<QToolButton*>("AiActionPinButton");
    }

    bool remember(const std::wstring& text, const std::string& textId)
    {
        return editor().activeDocument()->selection()->selectFirst(text) && module().SetAITextInfo(textId);
    }

    static bool isRemembered(const std::string& textId) { return module().selections().find(textId).has_value(); }

    devhost::Document* document;
};

TEST_F(FloatToolbar, ShowsThePinnedActionsInEitherModeOfTheHost)
{
    // Each mode keeps its own pins: the first pass ends with an empty list, yet the second starts
    // with the default pair again.
    for (const bool continuous : {false, true}) {
        facts().continuousMode = continuous;
        EXPECT_THAT(buttons(), ElementsAre(Pair(0, "AIAssistant"), Pair(1, "Summarize"), Pair(2, "EnhanceWriting"),
                                           Pair(3, "More")));
        EXPECT_THAT(RegGetPinActions(), ElementsAre("AI_FloatBar_Summarize", "AI_FloatBar_EnhanceWriting"));

        RegSetPinActions({"AI_FloatBar_Explain", "unknown", "AI_FloatBar_Translate"});
        // An unknown name gets no button but still uses up a position: Explain is at 1, the
        // unknown one would be at 2, so Translate is at 3 and More at 4.
        EXPECT_THAT(buttons(),
                    ElementsAre(Pair(0, "AIAssistant"), Pair(1, "Explain"), Pair(3, "Translate"), Pair(4, "More")));

        RegSetPinActions({});
        EXPECT_THAT(buttons(), ElementsAre(Pair(0, "AIAssistant"), Pair(1, "More")));
    }
}

TEST_F(FloatToolbar, OffersNothingWhereCopyingIsForbidden)
{
    // Makes a tip due again; otherwise the missing dialog at the end would prove nothing.
    forgetTipsWereSeen();
    entries().answer<HostDocumentCheckPermission>(false);
    EXPECT_THAT(buttons(), IsEmpty());
    EXPECT_FALSE(module().GetAiDialog());
}

TEST_F(FloatToolbar, PinningInTheMenuChangesTheToolbarAtOnce)
{
    // With Summarize in the list twice, one click on its pin has to remove both. Explain is added
    // at the end before that, so Translate and Explain remain, in this order.
    RegSetPinActions({"AI_FloatBar_Summarize", "AI_FloatBar_Translate", "AI_FloatBar_Summarize"});
    buttons();
    QMenu* menu = openMenu();
    QToolButton* explain = pinOf(menu, "AI_FloatBar_Explain");
    EXPECT_TRUE(explain->icon().isNull());
    EXPECT_FALSE(pinOf(menu, "AI_FloatBar_Summarize")->icon().isNull());

    QTest::mouseClick(explain, Qt::LeftButton);
    QTest::mouseClick(pinOf(menu, "AI_FloatBar_Summarize"), Qt::LeftButton);
    EXPECT_FALSE(explain->icon().isNull());
    EXPECT_THAT(test::floatButtons(desktop()), ElementsAre("AI_FloatBar_AIAssistant", "AI_FloatBar_Translate",
                                                           "AI_FloatBar_Explain", "AI_FloatBar_More"));

    menu->close();
    desktop().setDarkSkin(true);
    EXPECT_EQ(openMenu()->actions().size(), 5);
    // The menu and the row were found before the change of skin, so they have to take on the new
    // colours without being replaced.
    EXPECT_TRUE(menu->styleSheet().contains(HostSkinColorGet("Background").name()));
    EXPECT_TRUE(explain->parentWidget()->styleSheet().contains(HostSkinColorGet("Hover_BG").name()));
}

TEST_F(FloatToolbar, EachActionOfTheMenuReachesThePage)
{
    test::WebPage page = openAssistant();
    const std::pair<QString, QString> requests[] = {{"Summarize", "summarize_text"},
                                                    {"EnhanceWriting", "enhance"},
                                                    {"Translate", "translate"},
                                                    {"FixSpelling", "spelling"},
                                                    {"Explain", "explain"}};
    for (const auto& [name, type] : requests) {
        buttons();
        QMenu* menu = openMenu();
        QTest::mouseClick(menu->findChild<QToolButton*>("AI_FloatBar_" + name), Qt::LeftButton);
        EXPECT_FALSE(menu->isVisible());

        const QJsonValue request = page.waitForPush("callAI")["data"];
        EXPECT_EQ(request["type"], type);
        EXPECT_TRUE(isRemembered(request["originData"]["textId"].toString().toStdString()));
    }
}

TEST_F(FloatToolbar, NothingOpensUnlessTheUserSignsIn)
{
    host().login().signOut();
    // Cancelled, and reported as done although there is no token.
    for (const int answer : {0, 1}) {
        // An answer of 1 while the user is still signed out shows that the dialog's result isn't
        // enough: a pane may open only after a real sign-in.
        entries().answer<LoginExtOpenSignInDlg>(answer);
        for (const char* name : {"AI_FloatBar_Summarize", "AI_FloatBar_AIAssistant", "Ribbon_Action_AI",
                                 "Ribbon_Action_SupportCenter", "AIBall_SupportCenter"}) {
            buttons();
            EXPECT_TRUE(test::press(desktop(), name)) << name;
            EXPECT_EQ(taskPanes().shownPane(), "") << name;
        }
    }
}

TEST_F(FloatToolbar, ThePluginMayBeUnloadedWhileTheUserSignsIn)
{
    // The press is still being handled when the plug-in goes away in here. Returning 1 with the
    // user signed in looks like a success, so the caller has to notice by itself that it must not
    // go on.
    entries().replace<LoginExtOpenSignInDlg>([this](auto) {
        host().unloadPlugin();
        host().login().signIn();
        return 1;
    });
    for (const char* name : {"AI_FloatBar_Summarize", "AI_FloatBar_AIAssistant"}) {
        // The pass before unloaded the plug-in and signed the user in, so both have to be undone
        // for the dialog to be asked for again.
        startPlugin();
        host().login().signOut();
        buttons();
        ASSERT_TRUE(test::press(desktop(), name));
        EXPECT_EQ(taskPanes().shownPane(), "");
    }
}

TEST_F(FloatToolbar, ASelectionIsRememberedUntilItsPageOrDocumentGoes)
{
    ASSERT_TRUE(remember(L"First", "first") && remember(L"Second", "second"));
    const CAiAsstModule::AITextInfo place = module().selections().find("second").value();
    EXPECT_EQ(place.page, document->page(1));
    EXPECT_NEAR(place.left, test::PdfBuilder::kLeft, 1);
    // PDF coordinates grow upwards, so the top of the line lies above its baseline: between 6 and
    // 14 units are accepted.
    EXPECT_NEAR(place.top, test::PdfBuilder::kFirstBaseline + 10, 4);

    ASSERT_TRUE(editor().deletePages(*document, {1}));
    EXPECT_FALSE(isRemembered("second"));

    open(test::PdfBuilder().page({"Another"}), "another.pdf");
    ASSERT_TRUE(remember(L"Another", "switched on"));
    // The first press forgets the id of the active document, the second leaves the new one alone,
    // and neither touches "first", which belongs to the document in the background.
    ASSERT_TRUE(test::press(desktop(), "Ribbon_Action_PPOAction"));
    EXPECT_FALSE(isRemembered("switched on"));
    ASSERT_TRUE(remember(L"Another", "switched off"));
    ASSERT_TRUE(test::press(desktop(), "Ribbon_Action_PPOAction"));

    EXPECT_TRUE(isRemembered("first"));
    editor().close(document);
    EXPECT_FALSE(isRemembered("first"));
    EXPECT_TRUE(isRemembered("switched off"));

    editor().close(editor().activeDocument());
    EXPECT_FALSE(module().SetAITextInfo("no document"));
}

/// Holds the clock of the text ids at one time while it exists.
class HeldClock
{
public:
    // setClock() hands back the clock it replaces, for the destructor to restore. Holders that
    // overlap must therefore end in the reverse of the order in which they began.
    explicit HeldClock(const QDateTime& time)
        : m_replaced(TextIds::shared().setClock([time] { return time; }))
    {}
    ~HeldClock() { TextIds::shared().setClock(m_replaced); }
    Q_DISABLE_COPY_MOVE(HeldClock)

private:
    TextIds::Clock m_replaced;
};

/// Each note of a saved document as "page: contents at left bottom", read from the file.
std::vector<QString> savedNotes(devhost::Editor& editor, devhost::Document* document)
{
    // Copied because the document is closed below. The caller's pointer is of no use after that,
    // since only the local one is set to the reopened document.
    const QString path = document->path();
    EXPECT_TRUE(document->save());
    EXPECT_EQ(test::pdfProblems(path), "");
    editor.close(document);
    document = editor.open(path);
    std::vector<QString> notes;
    for (int page = 0; document && page < document->pageCount(); ++page) {
        for (devhost::pdf::Object* dictionary : devhost::pdf::annotationsOf(*document->page(page)->pdfPage())) {
            const devhost::pdf::Annotation note{dictionary};
            if (note.isComment())
                notes.push_back(QString("%1: %2 at %3 %4")
                                    .arg(page)
                                    .arg(note.text("Contents"))
                                    .arg(note.rect().left)
                                    .arg(note.rect().bottom));
        }
    }
    return notes;
}

TEST_F(FloatToolbar, RequestsWithinOneSecondHaveTheirAnswersNotedBesideTheirOwnSelections)
{
    const QDateTime second({2026, 12, 30}, {3, 2, 36});
    const HeldClock clock(second);
    test::WebPage page = openAssistant();
    devhost::Document* other = open(test::PdfBuilder().page().text("Elsewhere", {300, 400}), "other.pdf");
    struct Request {
        devhost::Document* document;
        const wchar_t* text;
        int page;
        QString expected = {};
        QJsonValue originData = {};
    } requests[] = {{document, L"First", 0}, {document, L"Second", 1}, {other, L"Elsewhere", 0}};

    std::set<QString> textIds;
    for (Request& request : requests) {
        editor().activate(request.document);
        ASSERT_TRUE(test::dragOver(desktop(), request.text));
        const devhost::Rect line = request.document->selection()->rects(request.page).at(0);
        // The note's lower left corner is expected at the upper left of the selected line, cut to
        // whole numbers: a left of 72.6 would become 72.
        request.expected = QString("%1: About %2 at %3 %4")
                               .arg(request.page)
                               .arg(QString::fromWCharArray(request.text))
                               .arg(static_cast<int>(line.left))
                               .arg(static_cast<int>(line.top));
        ASSERT_TRUE(test::press(desktop(), "AI_FloatBar_Summarize"));
        request.originData = page.waitForPush("callAI")["data"]["originData"];
        const QString textId = request.originData["textId"].toString();
        // With this clock an id begins with 2026-12-30-03-02-36, so it is the rest that has to
        // make the three differ.
        EXPECT_TRUE(textId.startsWith(second.toString("yyyy-MM-dd-HH-mm-ss"))) << textId.toStdString();
        textIds.insert(textId);
    }
    EXPECT_EQ(textIds.size(), std::size(requests));

    // The other document is active, and the first answer comes last.
    for (const int index : {1, 2, 0}) {
        // Answers arrive for the second, third and first request, so neither the latest request
        // nor the active document tells where a note belongs; only originData does.
        const Request& request = requests[index];
        const QJsonObject params{{"contents", "About " + QString::fromWCharArray(request.text)},
                                 {"originData", request.originData}};
        EXPECT_EQ(page.call("addToNote", QJsonDocument(params).toJson()), "{\"ret\":0}\n");
    }
    EXPECT_THAT(savedNotes(editor(), document), ElementsAre(requests[0].expected, requests[1].expected));
    EXPECT_THAT(savedNotes(editor(), other), ElementsAre(requests[2].expected));
}

TEST(ToolTip, IsFilledInOneStep)
{
    // A "%1" or "%2" inside the texts must survive and not be taken for a placeholder. In the
    // title "&&" becomes "&", while the written-out \n and the real line break at the end vanish;
    // the break in the description becomes "<br>".
    EXPECT_THAT(ConstructToolTip("Cut && paste\\n 100%2\n", "One\n%1", QKeySequence("F5")).toStdString(),
                HasSubstr(R"(<b>Cut & paste 100%2 (F5)</b></p><p class="tooltip">One<br>%1</p>)"));
    EXPECT_THAT(ConstructToolTip({}, "Alone", QKeySequence("F5")).simplified().toStdString(),
                HasSubstr(R"(<body> <p class="small"> Alone </p> </body>)"));
    EXPECT_TRUE(ConstructToolTip({}, {}, {}).isNull());
}

} // namespace
