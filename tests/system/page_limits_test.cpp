// What the loaded library withholds from a page: the bridge from another origin, the desktop from unsafe links, and
// every call whose texts hold a zero.

#include "common/settings.h"
#include "tests/support/browser.h"
#include "tests/support/log_lines.h"
#include "tests/support/running_plugin.h"
#include "tests/support/user.h"

#include <QUrlQuery>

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

/// Pages of two origins: the loopback addresses 127.0.0.1 and 127.0.0.2.
class Links : public test::PluginTest
{
protected:
    /// Clicks each element in turn, once the desktop has opened the link before or the plug-in has refused it.
    void clickEach(WebPage& page, const QStringList& selectors)
    {
        const auto handled = [&] { return browser.opened.size() + log.containing("was not opened").size(); };
        for (const QString& selector : selectors) {
            SCOPED_TRACE(selector.toStdString());
            const std::size_t before = handled();
            page.click(selector);
            ASSERT_TRUE(test::waitUntil([&] { return handled() > before; }));
        }
    }

    devhost::HttpServer elsewhere{QHostAddress("127.0.0.2")};
    const test::Browser browser;
    const test::LogLines log;
};

TEST_F(Links, OnlyWebAndPlainMailAddressesReachTheDesktop)
{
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

    for (const char* link : {"iframe", "#share", "#custom", "#mail"})
        page.click(link);
    ASSERT_TRUE(test::waitUntil([&] { return !browser.opened.empty(); }));
    EXPECT_THAT(browser.opened, ElementsAre(QUrl("mailto:help@example.org?subject=Hi&body=Thanks")));
    EXPECT_EQ(log.containing("was not opened").size(), 3);
}

TEST_F(Links, AMailCarriesNoHeaderOrLineOfThePagesOwnButInItsBody)
{
    const char* refused[] = {
        "mailto:a@example.com?cc=x@example.com%3Fattach%3D/etc/passwd",
        "mailto:a@example.com?BCC=x@example.com%26attach=/etc/passwd",
        "mailto:a@example.com?cc=x@example.com;attach=/etc/passwd",
        "mailto:a@example.com%0D%0ABcc:evil@example.com",
        "mailto:a@example.com?cc=x@example.com%0AAttach:/etc/passwd",
        "mailto:a@example.com?subject=x%0D%0AAttach:%20/etc/passwd",
        "mailto:a@example.com?subject=a%00b",
        "mailto:a@example.com?subject=a&#1;b",
        "mailto:a@example.com?subject=a%09b",
        "mailto:a@example.com?subject=a%C2%85b",
        "mailto:a@example.com?subject=a%E2%80%A8b",
        "mailto:a@example.com?subject=a%85b",
        "mailto:a%E2%80%AEmoc.elpmaxe@example.com",
        "mailto:a@example.com?cc=%E2%81%A6b@example.com",
    };
    const char* opened[] = {
        "mailto:a@example.com?cc=b@example.com,c@example.com&bcc=d@example.com&subject=Hi%20there",
        "mailto:a@example.com?subject=a%26b%3Dc&body=One%0D%0ATwo%09%00three",
    };
    std::vector<const char*> links(std::begin(refused), std::end(refused));
    links.insert(links.end(), std::begin(opened), std::end(opened));
    QByteArray html = "<!doctype html>";
    for (std::size_t index = 0; index < links.size(); ++index)
        html += "<p><a id=link" + QByteArray::number(qulonglong(index)) + " href='" + links[index] + "'>Mail</a>";
    server().serve(devhost::Service::kAssistantPath, {html});
    startPlugin();
    WebPage page = openAssistant();

    QStringList clicked;
    for (std::size_t index = 0; index < links.size(); ++index)
        clicked << QString("#link%1").arg(index);
    clickEach(page, clicked);
    EXPECT_EQ(log.containing("was not opened").size(), std::size(refused));
    ASSERT_EQ(browser.opened.size(), std::size(opened));
    EXPECT_EQ(QUrlQuery(browser.opened[0]).queryItemValue("cc"), "b@example.com,c@example.com");
    const QUrlQuery withBody(browser.opened[1]);
    EXPECT_EQ(withBody.queryItemValue("body", QUrl::FullyDecoded), QString::fromUtf8("One\r\nTwo\t\0three", 15));
    EXPECT_EQ(withBody.queryItemValue("subject", QUrl::FullyDecoded), "a&b=c");
}

TEST_F(Links, AMailWithAnAuthorityOrAFragmentIsRefusedInThePageAndInAnyFrame)
{
    const char* refused[] = {
        "mailto://a%0D%0ABcc:evil@example.com/",
        "mailto://evil%0A@example.com/?subject=x",
        "MAILTO://a%0D%0ABcc:evil@example.com/",
        "mailto:///x",
        "mailto://example.com",
        "mailto://[x/",
        "MaIlTo://a%0D%0ABcc:evil@[x/",
        "mailto:a@example.com#&attach=/etc/passwd",
        "mailto:a@example.com#",
    };
    const char* opened[] = {"mailto:a%23b@example.com", "MAILTO:help@example.org?subject=Hi"};
    std::vector<const char*> links(std::begin(refused), std::end(refused));
    links.insert(links.end(), std::begin(opened), std::end(opened));

    // Each link is in the page, alone in a frame of the page's origin, and alone in a frame of another one.
    QStringList clicked;
    QString html = "<!doctype html><style>iframe { display: block; border: 0; height: 40px }</style>";
    for (std::size_t index = 0; index < links.size(); ++index) {
        const QString name = QString("mail%1").arg(index);
        const QString anchor = QString("<a style='display:block;height:100vh' href='%1'>Mail</a>")
                                   .arg(QString(links[index]).toHtmlEscaped());
        server().serve('/' + name, {anchor.toUtf8()});
        elsewhere.serve('/' + name, {anchor.toUtf8()});
        html +=
            QString("<p id=in-%1>%2</p><iframe id=frame-%1 src='%3'></iframe><iframe id=foreign-%1 src='%4'></iframe>")
                .arg(name, anchor, server().url('/' + name), elsewhere.url('/' + name));
        clicked << "#in-" + name + " a"
                << "#frame-" + name << "#foreign-" + name;
    }
    server().serve(devhost::Service::kAssistantPath, {html.toUtf8()});
    startPlugin();
    WebPage page = openAssistant();
    clickEach(page, clicked);

    EXPECT_EQ(log.containing("was not opened").size(), 3 * std::size(refused));
    EXPECT_EQ(log.containing("authority").size() + log.containing("fragment").size()
                  + log.containing("no valid address").size(),
              3 * std::size(refused));
    const QUrl escapedHash("mailto:a%23b@example.com");
    const QUrl withSubject("mailto:help@example.org?subject=Hi");
    EXPECT_THAT(browser.opened,
                ElementsAre(escapedHash, escapedHash, escapedHash, withSubject, withSubject, withSubject));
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
