#include "sdk/entries/panels.h"
#include "tests/support/linked_plugin.h"

#include <QMovie>
#include <QWebEngineView>

namespace {

using Kind = CAiAsstDlg::AIUrlType;
using testing::IsEmpty;

constexpr const char* kPage = devhost::Service::kAssistantPath;
constexpr unsigned long kFloating = 0;

class Dialog : public test::LinkedPluginTest
{
protected:
    Dialog() { startPlugin(); }

    std::unique_ptr<CAiAsstDlg> make(Kind kind, unsigned long flags = CAiAsstDlg::kEmbedded)
    {
        return std::make_unique<CAiAsstDlg>(&desktop().currentWindow(), kind, flags);
    }

    static test::WebPage load(CAiAsstDlg& dialog)
    {
        dialog.show();
        test::WebPage page(&dialog);
        page.waitUntilLoaded();
        return page;
    }

    /// From the path on.
    QString addressOf(Kind kind) { return QString::fromStdWString(make(kind)->GetUrl()).remove(server().url()); }
};

TEST_F(Dialog, TheAddressDescribesTheKindAndTheHost)
{
    const QString host = "&platform=MacMeridan&version=1.0.0&lang=en-US&isBlack=0";
    const std::pair<Kind, QString> addresses[] = {
        {CAiAsstDlg::kFirstUseTip, "/assistant?type=first&pageSwitch=self" + host},
        {CAiAsstDlg::kCommonOpenTip, "/assistant?type=commonOpenTip&pageSwitch=self" + host},
        {CAiAsstDlg::kSelectionTip, "/assistant?type=selectionTip&pageSwitch=self" + host},
        {CAiAsstDlg::kAssistant, "/assistant?type=aiDialog" + host + "&isHelp=1"},
        {CAiAsstDlg::kExplain, "/assistant?type=aiDialog" + host + "&isHelp=0"},
        {CAiAsstDlg::kSupportCenter, "/chatbot?type=chatbot" + host + "&isHelp=0"},
        {Kind(7), "/assistant" + host + "&isHelp=0"},
    };
    for (const auto& [kind, address] : addresses)
        EXPECT_EQ(addressOf(kind), address);

    facts().editingEdition = false;
    facts().darkSkin = true;
    facts().region = sdk::kRegionChina;
    settings::kAiVersion.write(L"7");
    EXPECT_EQ(addressOf(CAiAsstDlg::kSummarize), "/assistant?type=summarizeText&platform=MacLumen&aiVersion=7"
                                                 "&version=1.0.0&lang=en-US&isBlack=1&isHelp=0&ocr=false&region=cn");
}

TEST_F(Dialog, AnAnimationInTheSkinsColoursStandsInUntilThePageHasLoaded)
{
    const auto dialog = make(CAiAsstDlg::kSummarize);
    dialog->setVisible(false);
    EXPECT_FALSE(dialog->findChild<QWebEngineView*>());

    server().hold(kPage);
    dialog->show();
    const QPointer movie = dialog->findChild<QMovie*>();
    for (const bool dark : {false, true}) {
        facts().darkSkin = dark;
        dialog->OnSkinChange();
        EXPECT_EQ(movie->fileName(), dark ? ":/img/dark_loading.gif" : ":/img/light_loading.gif");
        EXPECT_GT(movie->frameCount(), 1);
        EXPECT_EQ(movie->state(), QMovie::Running);
    }
    EXPECT_FALSE(dialog->findChild<QWebEngineView*>()->isVisible());

    server().release(kPage);
    load(*dialog);
    test::flushEvents();
    EXPECT_TRUE(dialog->findChild<QWebEngineView*>()->isVisible());
    EXPECT_FALSE(movie);
}

TEST_F(Dialog, ATipHasAFixedSizeInTheCornerOfTheMainWindow)
{
    desktop().currentWindow().setGeometry(100, 50, 1200, 800);
    const auto tip = make(CAiAsstDlg::kCommonOpenTip, kFloating);
    test::WebPage page = load(*tip);
    EXPECT_EQ(tip->windowTitle(), "AI Assistant");
    EXPECT_EQ(tip->geometry(), QRect(985, 619, 290, 190));

    page.call("changeWindow", R"({"width":400,"height":100})");
    EXPECT_EQ(tip->geometry(), QRect(875, 709, 400, 100));
    EXPECT_EQ(tip->minimumSize(), tip->maximumSize());
}

TEST_F(Dialog, OnlyTheAssistantsOwnPageGetsAWiderPane)
{
    std::vector<int> widths;
    entries().replace<HostAppSetTaskPaneWidth>([&widths](int width) { widths.push_back(width); });
    const std::tuple<Kind, int, std::vector<int>> cases[] = {
        {CAiAsstDlg::kAssistant, 200, {309, 362, 512}},
        {CAiAsstDlg::kAssistant, 400, {412, 412, 512}},
        {CAiAsstDlg::kSummarize, 400, {309, 309, 309}},
    };
    for (const auto& [kind, stored, expected] : cases) {
        widths.clear();
        settings::Integer{L"AIRightPanelWidth", L"", 0}.write(stored);
        const auto dialog = make(kind);
        dialog->show();
        EXPECT_THAT(widths, IsEmpty()) << "Not while it loads";

        test::WebPage page = load(*dialog);
        page.call("changeWindow", R"({"width":350,"height":700})");
        page.call("changeWindow", R"({"width":500,"height":700})");
        EXPECT_EQ(widths, expected);
    }
}

TEST_F(Dialog, AClosedOneOnlyRecordsItsKindAndStartsAfreshWhenShown)
{
    const auto dialog = make(CAiAsstDlg::kFirstUseTip, kFloating);
    load(*dialog);
    dialog->LoadUrl(CAiAsstDlg::kKeepKind);
    dialog->LoadUrl(CAiAsstDlg::kFirstUseTip);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->GetPlatformHandle());

    dialog->LoadUrl(CAiAsstDlg::kSelectionTip);
    dialog->wakeAI("dropped", "id");
    test::flushEvents();
    EXPECT_FALSE(dialog->findChild<QWebEngineView*>());

    EXPECT_TRUE(load(*dialog).run("location.search").toString().startsWith("?type=selectionTip"));
    EXPECT_EQ(dialog->GetPlatformHandle(), dialog.get());
    EXPECT_EQ(server().requests(kPage).size(), 2U);
}

TEST_F(Dialog, EscapeLeavesAPaneAsItIs)
{
    test::WebPage page = openAssistant();
    QTest::keyClick(pane(), Qt::Key_Escape);
    EXPECT_TRUE(pane()->isVisible());
    EXPECT_EQ(page.callJson("getUser")["ret"], 0);
}

TEST_F(Dialog, ATipIsOnTopOnlyWhileTheApplicationIsActive)
{
    const auto tip = make(CAiAsstDlg::kFirstUseTip, kFloating);
    const auto afterChangeTo = [&tip](Qt::ApplicationState state) {
        Q_EMIT qApp->applicationStateChanged(state);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        return std::pair(tip->windowFlags().testFlag(Qt::WindowStaysOnTopHint), tip->isVisible());
    };
    tip->show();
    EXPECT_EQ(afterChangeTo(Qt::ApplicationInactive), std::pair(true, true)) << "Without a document";

    open(test::PdfBuilder().pages(1));
    EXPECT_EQ(afterChangeTo(Qt::ApplicationInactive), std::pair(false, false));
    EXPECT_EQ(afterChangeTo(Qt::ApplicationActive), std::pair(true, true));

    for (const QWidget* child : tip->findChildren<QWidget*>())
        EXPECT_FALSE(child->internalWinId()) << "A native child does not survive these changes under X11";

    module().OpenAiChat();
    afterChangeTo(Qt::ApplicationInactive);
    EXPECT_EQ(afterChangeTo(Qt::ApplicationActive), std::pair(true, false)) << "Beside the pane";
}

TEST_F(Dialog, SavedItemsAreReplacedOnlyByAPageThatWasGivenThem)
{
    const std::wstring saved = LR"({"kept":"yes"})";
    settings::kLocalStorage.write(saved);

    for (const Kind kind : {CAiAsstDlg::kCommonOpenTip, CAiAsstDlg::kSupportCenter}) {
        const auto other = make(kind);
        EXPECT_EQ(load(*other).run("localStorage.getItem('kept') ?? 'not given'"), "not given");
    }
    make(CAiAsstDlg::kAssistant)->show(); // Destroyed while it loads.
    EXPECT_EQ(settings::kLocalStorage.read(), saved);

    server().serve(kPage, {{}, {}, 302, {"Location: http://127.0.0.1:1/"}});
    {
        const auto failed = make(CAiAsstDlg::kAssistant);
        failed->show();
        ASSERT_TRUE(test::waitUntil([&] { return failed->findChild<QWebEngineView*>()->isVisible(); }));
    }
    EXPECT_EQ(settings::kLocalStorage.read(), saved);

    server().serve(kPage, {test::WebPage::kBlank});
    load(*make(CAiAsstDlg::kAssistant)).run("localStorage.kept += ', and changed'");
    EXPECT_EQ(settings::kLocalStorage.read(), LR"({"kept":"yes, and changed"})");
}

TEST_F(Dialog, APanesRecordOutlivesIt)
{
    const _zk_taskpaneview_callbacks_* record = nullptr;
    entries().replace<HostAppRegisterTaskPane>([&record](auto registered) { record = registered; });
    {
        CAiAsstPanel support(CAiAsstDlg::kSupportCenter);
        EXPECT_STREQ(record->OnTaskPaneViewGetName(record->client), "SupportCenter");
        EXPECT_STREQ(record->OnTaskPaneViewGetTitle(record->client), L"Support Center");

        // The host has not asked for its window.
        support.Show(true);
        support.WakeAI();
        support.CallAi("explain");
        support.OnLogEvent(false);
        EXPECT_FALSE(support.GetAiDialog());
    }
    EXPECT_STREQ(record->OnTaskPaneViewGetTitle(record->client), L"");
    EXPECT_FALSE(record->OnTaskPaneViewCreateHwnd(record->client, nullptr));
}

} // namespace
