/*
 * Brings a test step by step to a running plug-in: the constructor prepares window, user, tips and
 * blank pages, startPlugin() loads the plug-in, and openAssistant() opens its pane.
 * AssistantTest::SetUp() chains these steps, so its page() may be used only after that.
 */
#include "tests/support/running_plugin.h"

#include "common/settings.h"
#include "plugin/plugin_instance.h"
#include "tests/support/user.h"

namespace test {
namespace {

void setTipsPending(bool pending)
{
    for (const settings::Integer& tip :
         {settings::kShowFirstUseTip, settings::kShowCommonOpenTip, settings::kShowSelectionTip})
        tip.write(pending);
}

} // namespace

PluginTest::PluginTest(PluginCopy copy)
    : m_copy(copy)
{
    openWindow(desktop());
    host().login().signIn();
    setTipsPending(false);
    server().serve(devhost::Service::kAssistantPath, {WebPage::kBlank});
    server().serve(devhost::Service::kChatbotPath, {WebPage::kBlank});
}

void PluginTest::forgetTipsWereSeen()
{
    setTipsPending(true);
}

devhost::Plugin& PluginTest::loadPlugin()
{
    CZK_PIMain linkedIn;
    return host().startPlugin(m_copy == PluginCopy::LinkedIn ? &linkedIn
                                                             : devhost::Plugin::loadLibrary(host().pluginPath()));
}

void PluginTest::startPlugin()
{
    loadPlugin();
    // Loading returns before the button exists, and openAssistant() needs it.
    EXPECT_TRUE(waitUntil([this] { return ribbonAction("Ribbon_Action_AI"); }));
}

WebPage PluginTest::openAssistant()
{
    EXPECT_TRUE(press(desktop(), "Ribbon_Action_AI"));
    // Throws when the pane holds no web view.
    WebPage page(pane());
    page.waitUntilLoaded();
    // Runs in the page's own script, so the page has to be loaded first.
    page.call("onReady");
    return page;
}

void AssistantTest::SetUp()
{
    startPlugin();
    open(PdfBuilder().pages(3), "three pages.pdf");
    m_page = openAssistant();
}

} // namespace test
