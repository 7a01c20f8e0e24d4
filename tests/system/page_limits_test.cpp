// What the loaded library withholds from a page: the bridge from another origin, the desktop from unsafe links, and
// every call whose texts hold a zero.

#include "common/settings.h"
#include "tests/support/browser.h"
#include "tests/support/log_lines.h"
#include "tests/support/running_plugin.h"
#include "tests/support/user.h"

namespace {

using test::WebPage;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kRefused[] = "{ ret:999 }";
constexpr char kFailed[] = "{\"ret\":999}\n";

/// The service answers the assistant's address with a redirect.
class Redirected : public test::PluginTest
{
protected:
    void redirectTo(const QString& url)
    {
        server().serve(devhost::Service::kAssistantPath, {{}, "text/plain", 302, {"Location: " + url.toUtf8()}});
    }

    /// Presses the assistant's button, and answers the page once it has arrived at \p origin.
    WebPage openAssistantAt(const QString& origin)
    {
        EXPECT_TRUE(test::press(desktop(), "Ribbon_Action_AI"));
        WebPage page(pane());
        page.waitUntil("location.origin === " + WebPage::quoted(origin));
        page.waitUntilLoaded();
        return page;
    }

    /// The loopback addresses 127.0.0.1 and 127.0.0.2 are two origins.
    devhost::HttpServer elsewhere{QHostAddress("127.0.0.2")};
};

TEST_F(Redirected, ToAnotherOriginTheAssistantGetsNoCallsPushesOrStorage)
{
    elsewhere.serve("/", {WebPage::kBlank});
    redirectTo(elsewhere.url("/"));
    settings::kLocalStorage.write(LR"({"kept":"yes"})");
    startPlugin();
    devhost::Document* document = open(test::PdfBuilder().pages(3));
    const test::LogLines log;

    {
        WebPage page = openAssistantAt(elsewhere.url());
        EXPECT_EQ(page.run("localStorage.length"), 0);
        EXPECT_EQ(page.call("getUser"), kRefused);
        EXPECT_EQ(page.call("executeCmd", R"({"list":[{"function":"delete-page","args":{"PageIndexes":"1"}}]})"),
                  kRefused);
        page.run("localStorage.setItem('taken', 'by another origin')");
        open(test::PdfBuilder().pages(1), "second.pdf");
        EXPECT_THAT(page.pushNames(), IsEmpty());
    }
    EXPECT_EQ(document->pageCount(), 3);
    const QStringList lines = log.containing(elsewhere.url());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains("was redirected to")) << qPrintable(lines[0]);

    host().unloadPlugin();
    EXPECT_EQ(settings::kLocalStorage.read(), LR"({"kept":"yes"})");

    // Within its own origin the service may redirect.
    server().serve("/assistant/moved", {WebPage::kBlank});
    redirectTo("/assistant/moved");
    startPlugin();
    WebPage page = openAssistantAt(server().url());
    page.waitUntil("localStorage.getItem('kept') === 'yes'");
    EXPECT_EQ(page.callJson("getUser")["ret"], 0);
}

using Links = test::PluginTest;

TEST_F(Links, OnlyWebAndPlainMailAddressesReachTheDesktop)
{
    devhost::HttpServer elsewhere{QHostAddress("127.0.0.2")};
    elsewhere.serve("/frame", {"<a style='display:block;height:100vh' href='mailto:x@example.org?attach=/etc/passwd'>"
                               "Mail</a>"});
    server().serve(devhost::Service::kAssistantPath,
                   {"<!doctype html><iframe style='display:block;border:0;height:40px' src='"
                    + elsewhere.url("/frame").toUtf8()
                    + "'></iframe><p><a id=share href='smb://server/share'>Share</a>"
                      "<p><a id=custom target=_blank href='x-custom:run'>Program</a>"
                      "<p><a id=mail href='mailto:help@example.org?subject=Hi&amp;body=Thanks'>Mail</a>"});
    startPlugin();
    WebPage page = openAssistant();
    const test::Browser browser;
    const test::LogLines log;

    for (const char* link : {"iframe", "#share", "#custom", "#mail"})
        page.click(link);
    ASSERT_TRUE(test::waitUntil([&] { return !browser.opened.empty(); }));
    EXPECT_THAT(browser.opened, ElementsAre(QUrl("mailto:help@example.org?subject=Hi&body=Thanks")));
    EXPECT_EQ(log.containing("was not opened").size(), 3);
}

using Zeros = test::AssistantTest;

TEST_F(Zeros, InAnyTextOfACallFailItWithoutACallback)
{
    ASSERT_EQ(page().callJson("getMetaData")["ret"], 0);
    page().run("window.calledBack = []; window.__cb = () => calledBack.push('__cb');"
               "window.later = () => calledBack.push('later')");
    const char* calls[] = {
        "external.DispatchFun('m\\0', 'getMetaData', '')",
        "external.DispatchFun('m', 'getMetaData\\0zzz', '')",
        "external.DispatchFun('m', 'getDocInfo', '{}\\0garbage')",
        "external.DispatchFunAsync('m', 'getUser', '', '__cb\\0alert(3)')",
    };
    for (const char* call : calls)
        EXPECT_EQ(page().run(call), kFailed) << call;

    page().run("external.DispatchFunAsync('m', 'getUser', '', 'later')");
    page().waitUntil("calledBack.length > 0");
    EXPECT_THAT(page().run("calledBack").toStringList(), ElementsAre("later"));
}

} // namespace
