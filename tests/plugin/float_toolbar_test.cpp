#include "plugin/float_toolbar/actions.h"
#include "plugin/float_toolbar/menu.h"
#include "sdk/entries/siblings.h"
#include "sdk/entries/skin.h"
#include "tests/support/linked_plugin.h"

#include <QToolButton>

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
        EXPECT_TRUE(test::dragOver(desktop(), L"First"));
        std::vector<std::pair<int, QString>> found;
        for (const auto& [position, button] : desktop().floatToolbar().buttons())
            found.emplace_back(position, button->objectName().section('_', -1));
        return found;
    }

    QMenu* openMenu()
    {
        QMenu* menu = desktop().floatToolbar().findChild<QToolButton*>("AI_FloatBar_More")->menu();
        menu->popup({});
        return menu;
    }

    static QToolButton* pinOf(QMenu* menu, const QString& action)
    {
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
    for (const bool continuous : {false, true}) {
        facts().continuousMode = continuous;
        EXPECT_THAT(buttons(), ElementsAre(Pair(0, "AIAssistant"), Pair(1, "Summarize"), Pair(2, "EnhanceWriting"),
                                           Pair(3, "More")));
        EXPECT_THAT(RegGetPinActions(), ElementsAre("AI_FloatBar_Summarize", "AI_FloatBar_EnhanceWriting"));

        RegSetPinActions({"AI_FloatBar_Explain", "unknown", "AI_FloatBar_Translate"});
        EXPECT_THAT(buttons(),
                    ElementsAre(Pair(0, "AIAssistant"), Pair(1, "Explain"), Pair(3, "Translate"), Pair(4, "More")));

        RegSetPinActions({});
        EXPECT_THAT(buttons(), ElementsAre(Pair(0, "AIAssistant"), Pair(1, "More")));
    }
}

TEST_F(FloatToolbar, OffersNothingWhereCopyingIsForbidden)
{
    forgetTipsWereSeen();
    entries().answer<HostDocumentCheckPermission>(false);
    EXPECT_THAT(buttons(), IsEmpty());
    EXPECT_FALSE(module().GetAiDialog());
}

TEST_F(FloatToolbar, PinningInTheMenuChangesTheToolbarAtOnce)
{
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
    entries().replace<LoginExtOpenSignInDlg>([this](auto) {
        host().unloadPlugin();
        host().login().signIn();
        return 1;
    });
    for (const char* name : {"AI_FloatBar_Summarize", "AI_FloatBar_AIAssistant"}) {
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
    EXPECT_NEAR(place.top, test::PdfBuilder::kFirstBaseline + 10, 4);

    ASSERT_TRUE(editor().deletePages(*document, {1}));
    EXPECT_FALSE(isRemembered("second"));

    open(test::PdfBuilder().page({"Another"}), "another.pdf");
    ASSERT_TRUE(remember(L"Another", "switched on"));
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

TEST(ToolTip, IsFilledInOneStep)
{
    EXPECT_THAT(ConstructToolTip("Cut && paste\\n 100%2\n", "One\n%1", QKeySequence("F5")).toStdString(),
                HasSubstr(R"(<b>Cut & paste 100%2 (F5)</b></p><p class="tooltip">One<br>%1</p>)"));
    EXPECT_THAT(ConstructToolTip({}, "Alone", QKeySequence("F5")).simplified().toStdString(),
                HasSubstr(R"(<body> <p class="small"> Alone </p> </body>)"));
    EXPECT_TRUE(ConstructToolTip({}, {}, {}).isNull());
}

} // namespace
