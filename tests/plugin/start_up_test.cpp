/*
 * Follows the plug-in from loading to unloading: a check on a thread of its own decides whether it
 * may serve the host's windows, and those that arrive earlier have to wait. The fixture records
 * each window that gets a ribbon action, which is how the tests see who was served and in what
 * order. By holding the server's answer or the main thread's events, they stop the check at a
 * chosen moment.
 */
#include "plugin/plugin_instance.h"
#include "sdk/entries/ribbon.h"
#include "sdk/entries/siblings.h"
#include "tests/support/call_log.h"
#include "tests/support/linked_plugin.h"

#include <QThread>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kCheck = devhost::Service::kCheckPath;

class StartUp : public test::LinkedPluginTest
{
protected:
    StartUp()
    {
        // replace() returns the function that was there before. The wrapper passes each call on to
        // it, so the actions really appear in the ribbon and ribbonAction() can find them.
        m_addAction = entries().replace<HostRibbonItemAddAction>([this](int a, auto action, int b, QWidget* window) {
            // Several actions for one window in a row count once: calls for A, A, B are recorded
            // as A, B.
            if (servedWindows.empty() || servedWindows.back() != window)
                servedWindows.push_back(window);
            EXPECT_EQ(action.title, "AI Assistant");
            return m_addAction(a, action, b, window);
        });
    }

    static bool checkHasEnded()
    {
        // The thread object goes away only once the main thread has handled its events, so they
        // are flushed at every try. theApp must exist, which means the plug-in is loaded.
        return test::waitUntil([] {
            test::flushEvents();
            return !theApp->findChild<QThread*>();
        });
    }

    bool serviceWasAsked()
    {
        return test::waitUntil([this] { return !server().requests(kCheck).empty(); });
    }

    std::vector<QWidget*> servedWindows;

private:
    std::function<decltype(HostRibbonItemAddAction)::Signature> m_addAction;
};

TEST_F(StartUp, WindowsWaitForOneCheckAndAreServedInOrder)
{
    QWidget* first = &desktop().currentWindow();
    server().hold(kCheck);
    const devhost::Plugin& plugin = loadPlugin();
    ASSERT_TRUE(serviceWasAsked());
    QWidget* second = &desktop().openWindow();
    plugin.loadRibbon(std::make_unique<QWidget>().get()); // Gone before its turn.
    EXPECT_THAT(servedWindows, IsEmpty());
    EXPECT_FALSE(ribbonAction("Ribbon_Action_SupportCenter"));

    server().release(kCheck);
    ASSERT_TRUE(checkHasEnded());
    // Served at once from the result already known, as the single request below confirms.
    QWidget* third = &desktop().openWindow();
    EXPECT_THAT(servedWindows, ElementsAre(first, second, third));
    EXPECT_EQ(server().requests(kCheck).size(), 1U);
}

TEST_F(StartUp, AWindowThatArrivesJustAfterTheAnswerWaitsForTheModule)
{
    settings::kCheckClient.write(0);
    loadPlugin();
    // wait() blocks without handling events: the thread has finished, but the main thread hasn't
    // heard of its result. A window opened now has to queue like the one before it.
    ASSERT_TRUE(theApp->findChild<QThread*>()->wait());

    desktop().openWindow();
    EXPECT_THAT(servedWindows, IsEmpty());
    ASSERT_TRUE(checkHasEnded());
    EXPECT_EQ(servedWindows.size(), 2U);
}

TEST_F(StartUp, ARestrictedClientIsCheckedAgainWithTheNextWindow)
{
    int registrations = 0;
    entries().replace<LoginExtRegisterSignInEvent>([&](auto) { return ++registrations; });
    QWidget* first = &desktop().currentWindow();
    host().service().setClientSupported(false);
    loadPlugin();
    ASSERT_TRUE(checkHasEnded());
    EXPECT_THAT(servedWindows, IsEmpty());

    host().service().setClientSupported(true);
    // A new window starts a new check. The first window, refused earlier, is still queued and
    // comes before it, while the sign-in event stays registered only once.
    QWidget* second = &desktop().openWindow();
    ASSERT_TRUE(checkHasEnded());
    EXPECT_THAT(servedWindows, ElementsAre(first, second));
    EXPECT_EQ(registrations, 1);
}

TEST_F(StartUp, TheHostsGateKeepsThePluginInert)
{
    entries().answer<HostAppExEntry479>(1);
    devhost::Plugin plugin(std::make_unique<CZK_PIMain>().get());
    EXPECT_FALSE(plugin.start());

    QWidget* window = &desktop().currentWindow();
    // Begins after start(), so that only calls made from the ribbon hooks would count.
    const test::CallLog log(entries());
    plugin.loadRibbon(window);
    for (const char* page : {"Ribbon_Page_Help", "Ribbon_Page_Organize"})
        plugin.ribbonPageCreated(page);
    EXPECT_FALSE(theApp->findChild<QThread*>());
    EXPECT_THAT(log.calls(), IsEmpty());
}

TEST_F(StartUp, UnloadingEndsACheckThatGetsNoAnswer)
{
    server().hold(kCheck);
    loadPlugin();
    ASSERT_TRUE(serviceWasAsked());
    host().unloadPlugin();

    loadPlugin();
    host().unloadPlugin(); // Before the request is even sent.

    // Anything still queued by the two unloaded instances would run in the flush below and show up
    // here as a call to the host.
    const test::CallLog log(entries());
    test::flushEvents();
    host().login().signOut();
    host().login().signIn();
    EXPECT_EQ(theApp, nullptr);
    EXPECT_THAT(log.calls(), IsEmpty());
}

TEST_F(StartUp, TheTwoSwitchesDecideWhichEntriesThereAre)
{
    open(test::PdfBuilder().page({"Some text"}));
    for (const auto& [assistant, supportCenter] :
         {std::pair(true, true), {true, false}, {false, true}, {false, false}}) {
        SCOPED_TRACE(testing::Message() << "assistant " << assistant << ", support center " << supportCenter);
        settings::kDisableAssistant.write(!assistant);
        settings::kDisableSupportCenter.write(!supportCenter);
        const devhost::Plugin& plugin = loadPlugin();
        ASSERT_TRUE(checkHasEnded());
        // The Help page doesn't exist yet. With the assistant off and the support center on there
        // is no action so far; creating the page then adds it. With both on there must still be
        // exactly one afterwards, not two.
        EXPECT_EQ(ribbonAction("Ribbon_Action_SupportCenter") != nullptr, assistant && supportCenter);

        plugin.ribbonPageCreated("Ribbon_Page_Help");
        ASSERT_TRUE(test::dragOver(desktop(), L"text"));
        EXPECT_EQ(ribbonAction("Ribbon_Action_AI") != nullptr, assistant);
        EXPECT_EQ(!test::floatButtons(desktop()).empty(), assistant);
        EXPECT_EQ(desktop().pluginActions()->findChildren<QAction*>("Ribbon_Action_SupportCenter").size(),
                  supportCenter);
        EXPECT_EQ(desktop().ballMenu().actions().size(), supportCenter);
    }
}

} // namespace
