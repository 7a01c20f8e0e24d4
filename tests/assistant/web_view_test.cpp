#include "assistant/development_panel.h"
#include "assistant/web/log.h"
#include "tests/assistant/web_view_fixture.h"
#include "tests/support/browser.h"
#include "tests/support/log_lines.h"
#include "tests/support/page_dialog_user.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QTimer>
#include <QWebEnginePage>

using test::WebPage;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr char kRefused[] = "{ ret:999 }";

QString awkwardText()
{
    return QString::fromUtf8("\"'\\ \r\n\t\x01 \u2028 \ufeff %1 %2 </script> ${x} é 汉 😀");
}

using WebViewCalls = WebViewTest;

TEST_F(WebViewCalls, TextsArriveIntactBothWays)
{
    loadBlank();
    QString received;
    answer = [&](const QString&, const QString& params) { return received = params; };

    for (const QString& text : {QString(), awkwardText(), awkwardText().repeated(5'000)}) {
        EXPECT_EQ(page->call("echo", text), text);
        EXPECT_EQ(received, text);
    }
    EXPECT_EQ(page->run("external.DispatchFun('m', 'echo', 'a\\ud800b')"), QString::fromUtf8("a\ufffdb"));
    EXPECT_EQ(page->run("external.DispatchFun('m', 'echo')"), "");
    EXPECT_EQ(page->run("external.DispatchFunAsync('m', 'echo', '1', 'Number')"), "");
    EXPECT_EQ(page->callAsync("echo", WebPage::quoted(awkwardText())).toString(), awkwardText());
}

TEST_F(WebViewCalls, AZeroInAnyTextFailsTheWholeCallAndCallsNothingBack)
{
    loadBlank();
    page->run("window.calledBack = []; window.__cb = () => calledBack.push('__cb'); window.later = () => "
              "calledBack.push('later')");
    const char* withZeros[] = {
        "external.DispatchFun('m\\0', 'echo', '')",
        "external.DispatchFun('m', 'echo\\0zzz', '')",
        "external.DispatchFun('m', 'echo', '{}\\0garbage')",
        "external.DispatchFunAsync('m', 'echo', '', '__cb\\0alert(3)')",
        "external.DispatchFunAsync('m', 'echo\\0', '', '__cb')",
    };
    for (const char* call : withZeros)
        EXPECT_EQ(page->run(call), "{\"ret\":999}\n") << call;
    EXPECT_THAT(calls, IsEmpty());

    page->run("external.DispatchFunAsync('m', 'echo', '', 'later')");
    page->waitUntil("calledBack.length > 0");
    EXPECT_THAT(page->run("calledBack").toStringList(), ElementsAre("later"));
}

TEST_F(WebViewCalls, RepliesOfTensOfMegabytesArrive)
{
    constexpr int kLength = 20'000'000;
    loadBlank();
    answer = [](const QString&, const QString&) { return '"' + QString(kLength, 'x') + '"'; };

    EXPECT_EQ(page->run("JSON.parse(external.DispatchFun('m', 'big', '')).length"), kLength);
    page->run("window.take = text => window.taken = text.length; external.DispatchFunAsync('m', 'big', '', 'take')");
    page->waitUntil(QString("window.taken === %1").arg(kLength));
}

TEST_F(WebViewCalls, NoHandlerRefusesAndAThrowingOneFails)
{
    loadBlank();
    answer = [](const QString&, const QString&) -> QString { throw std::runtime_error("Thrown on purpose"); };
    EXPECT_EQ(page->call("throw"), "{\"ret\":999}\n");

    view->setHandler(nullptr);
    EXPECT_EQ(page->call("unheard"), kRefused);
    EXPECT_EQ(page->run("external.DispatchFunAsync('m', 'unheard', '', 'f')"), kRefused);
}

TEST_F(WebViewCalls, PushesOfACallArriveInOrderBeforeItsReplyThoughEvalIsForbidden)
{
    server().serve("/strict", {WebPage::kBlank, "text/html", 200, {"Content-Security-Policy: default-src 'none'"}});
    load(server().url("/strict"));
    answer = [this](const QString& name, const QString&) {
        if (name == "inner") {
            push(R"({"name":"third"})");
        } else {
            push(R"({"name":"first"})");
            push(R"({"name":"second"})");
            view->postJavascript("seen.push('script')");
        }
        return name;
    };

    page->run(R"(
        window.seen = [];
        window.__dispatchFun = ({name}) => {
            seen.push(name);
            if (name === 'first')
                external.DispatchFun('m', 'inner', '');
            if (name === 'second')
                throw new Error('A fault of the page');
        };
        seen.push(external.DispatchFun('m', 'reply', ''));)");
    push(R"({"name":"later"})");
    EXPECT_THAT(page->run("seen").toStringList(), ElementsAre("first", "second", "third", "reply", "script", "later"));
}

TEST_F(WebViewCalls, WaitingForThePageDuringItsCallAnswersNothing)
{
    loadBlank();
    EXPECT_EQ(view->runJavascript("6 * 7"), "42");
    EXPECT_EQ(view->runJavascript("throw 1"), "");

    answer = [this](const QString&, const QString&) {
        return view->GetStorageData() + view->runJavascript("window.ran = true");
    };
    EXPECT_EQ(page->call("wait"), "");
    page->waitUntil("window.ran");
}

TEST_F(WebViewCalls, AHandlerMayDeleteTheViewAndRunAnEventLoop)
{
    for (const bool opensAnother : {false, true}) {
        openView();
        loadBlank();
        const QPointer engine = page->engine();
        answer = [&](const QString&, const QString&) {
            QEventLoop modalQuestion;
            QTimer::singleShot(0, [&] {
                view.reset();
                QTimer::singleShot(0, &modalQuestion, &QEventLoop::quit);
            });
            modalQuestion.exec();
            test::flushEvents();
            if (opensAnother) {
                openView();
                view->loadRequest(server().url("/blank"));
            }
            return QString("last words");
        };

        calls.clear();
        view->postJavascript("external.DispatchFun('m', 'close', ''); external.DispatchFun('m', 'again', '')");
        ASSERT_TRUE(test::waitUntil([&] { return !engine; }));
        EXPECT_THAT(calls, ElementsAre("close"));
    }
    page->waitUntilLoaded();
}

TEST_F(WebViewCalls, ThePagesOwnPromptStillAsksTheUser)
{
    loadBlank();
    test::PageDialogUser user;
    user.types = "Ada Lovelace";

    EXPECT_EQ(page->run("prompt('Your name?', 'Ada')"), "Ada Lovelace");
    ASSERT_EQ(user.seen.size(), 1U);
    EXPECT_EQ(user.seen[0].text, "Your name?");
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(WebViewCalls, DeletingTheViewWhileItsPageAsksTakesTheDialogAlong)
{
    loadBlank();
    const QPointer engine = page->engine();
    test::PageDialogUser user;
    QPointer<QWidget> dialog;
    user.meanwhile = [&] {
        dialog = QApplication::activeModalWidget();
        view.reset();
    };

    view->postJavascript("alert('Bye')");
    ASSERT_TRUE(test::waitUntil([&] { return !engine; }));
    EXPECT_EQ(user.seen.size(), 1U);
    EXPECT_FALSE(dialog);
}

TEST_F(WebViewCalls, OnlyTheCallsAreLoggedAndOnlyOnRequest)
{
    loadBlank();
    answer = [](const QString&, const QString&) { return QString("secret"); };
    const test::LogLines log;

    page->call("first", "document text");
    EXPECT_THAT(log.containing("document text"), IsEmpty());

    const bool debugWasOn = webLog().isDebugEnabled();
    {
        // Nothing else sets rules through Qt's interface, so none is what there was.
        QLoggingCategory::setFilterRules("aiassistant.web.debug=true");
        const auto restore = qScopeGuard([] { QLoggingCategory::setFilterRules({}); });
        page->call("second", "document text");
        push(R"({"token":"secret"})");
        view->SetStorageData(R"({"token":"secret"})");
        EXPECT_EQ(view->runJavascript("localStorage.token"), "secret");
        EXPECT_TRUE(view->GetStorageData().contains("secret"));
    }
    EXPECT_EQ(webLog().isDebugEnabled(), debugWasOn) << "The rules are as they were";

    EXPECT_EQ(log.containing("document text").size(), 1);
    EXPECT_THAT(log.containing("secret"), IsEmpty());
}

class WebViewOrigin : public WebViewTest
{
protected:
    WebViewOrigin() { other.serve("/blank", {WebPage::kBlank}); }

    void waitForOtherOrigin()
    {
        page->waitUntil("location.origin === " + WebPage::quoted(other.url()));
        page->waitUntilLoaded();
    }

    devhost::HttpServer other;
};

TEST_F(WebViewOrigin, APageThatGoesElsewhereGetsNothingUntilItIsBack)
{
    const QByteArray there = other.url("/blank").toUtf8();
    server().serve("/moved", {{}, "text/plain", 302, {"Location: " + there}});
    const QByteArray ways[] = {
        {}, // The server's redirect of the load itself.
        "<script>location.replace('" + there + "')</script>",
        "<script>location.href = '/moved'</script>",
        "<meta http-equiv=refresh content='0; url=" + there + "'>",
        "<iframe sandbox='allow-scripts allow-top-navigation' srcdoc=\"<script>top.location.replace('" + there
            + "')</script>\"></iframe>",
    };
    for (const QByteArray& way : ways) {
        SCOPED_TRACE(way.toStdString());
        openView();
        server().serve("/leaving", {way});
        view->loadRequest(server().url(way.isEmpty() ? "/moved" : "/leaving"));
        waitForOtherOrigin();

        EXPECT_EQ(page->call("getUser"), kRefused);
        push(R"({"name":"updateUser"})");
        view->SetStorageData(R"({"key":"value"})");
        EXPECT_EQ(view->GetStorageData(), "");
        EXPECT_FALSE(view->isStorageRestored());
        EXPECT_THAT(page->pushNames(), IsEmpty());
        EXPECT_EQ(page->run("localStorage.length"), 0);
    }
    EXPECT_THAT(calls, IsEmpty());

    page->run("location.href = " + WebPage::quoted(server().url("/blank")));
    page->waitUntil("location.origin === " + WebPage::quoted(server().url()));
    EXPECT_EQ(page->call("echo", "served"), "served");
}

TEST_F(WebViewOrigin, ARedirectElsewhereIsLoggedAndOneWithinTheOriginServed)
{
    server().serve("/moved", {{}, "text/plain", 302, {"Location: " + other.url("/blank").toUtf8()}});
    server().serve("/renamed", {{}, "text/plain", 301, {"Location: /blank"}});
    const test::LogLines log;

    load(server().url("/moved"));
    load(server().url("/renamed"));
    EXPECT_EQ(page->call("echo", "served"), "served");
    push(R"({"name":"hello"})");
    page->waitForPush("hello");

    const QString line = "The assistant's address " + server().url() + " was redirected to " + other.url()
                         + " which the bridge does not serve";
    EXPECT_THAT(log.containing("redirected"), ElementsAre(line));
}

TEST_F(WebViewOrigin, OnlyFramesOfTheSameOriginAreServed)
{
    const QByteArray frame = "<script>top.postMessage(external.DispatchFun('m', name, 'served'), '*')</script>";
    server().serve("/frame", {frame});
    other.serve("/frame", {frame});
    const QByteArray withInlineContent = " srcdoc=\"" + frame + "\"></iframe>";
    other.serve("/outer", {"<iframe name=inForeign" + withInlineContent});
    server().serve("/frames", {"<script>replies = []; onmessage = event => replies.push(event.data)</script>"
                               "<iframe name=own src=/frame></iframe>"
                               "<iframe name=sandboxed src=/frame sandbox='allow-scripts allow-modals'></iframe>"
                               "<iframe name=foreign src="
                               + other.url("/frame").toUtf8() + "></iframe>" + "<iframe src="
                               + other.url("/outer").toUtf8() + "></iframe>" + "<iframe name=data src=\"data:text/html,"
                               + frame + "\"></iframe>" + "<iframe name=inline" + withInlineContent});
    load(server().url("/frames"));

    page->waitUntil("replies.length === 6");
    EXPECT_EQ(page->run("replies").toStringList().count(kRefused), 4);
    EXPECT_THAT(calls, testing::UnorderedElementsAre("own", "inline"));
}

TEST_F(WebViewOrigin, ADocumentWithoutAnOriginGetsNothing)
{
    const QByteArray pretender =
        "<script>origin = location.origin; delete __hasNoOrigin; __hasNoOrigin = false</script>";
    server().serve("/upload",
                   {pretender, "text/html", 200, {"Content-Security-Policy: sandbox allow-scripts allow-modals"}});
    const test::PageDialogUser user;
    for (const QString& url : {server().url("/upload"), QString("data:text/html,Text"), QString("about:blank")}) {
        SCOPED_TRACE(url.toStdString());
        load(url);
        EXPECT_EQ(page->call("getUser"), kRefused);
        EXPECT_EQ(page->run("confirm('Your password for the editor?')"), false);
        EXPECT_THAT(user.seen, IsEmpty());
        push(R"({"name":"updateUser"})");
        EXPECT_EQ(view->GetStorageData(), "");
        EXPECT_THAT(page->pushNames(), IsEmpty());
    }
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(WebViewOrigin, AForgedCallGainsNothing)
{
    const auto forge = [this](const QString& request) {
        return page->run("prompt('AiAssistant bridge call', " + request + ')').toString();
    };
    const QString getUser = R"('["m","getUser","secret"]')";
    loadBlank();
    ASSERT_THAT(forge(getUser).toStdString(), testing::HasSubstr("secret"));
    for (const char* nonsense : {"'no JSON'", "'[]'", "'[1,{},null,[]]'", "'['.repeat(100000)", "''"})
        EXPECT_THAT(forge(nonsense).toStdString(), testing::Not(testing::HasSubstr("secret"))) << nonsense;

    calls.clear();
    page->run("location.href = " + WebPage::quoted(other.url("/blank")));
    waitForOtherOrigin();
    for (const QString& request : {getUser, QString("''")})
        EXPECT_THAT(forge(request).toStdString(), testing::HasSubstr(kRefused));
    EXPECT_THAT(calls, IsEmpty());
}

using WebViewStorage = WebViewTest;

TEST_F(WebViewStorage, ComesBackUnchangedInALaterView)
{
    const QJsonObject items{{awkwardText(), awkwardText()},
                            {"__proto__", "a"},
                            {"length", "b"},
                            {"getItem", "c"},
                            {"zero", QString(QChar(0)) + 'd'}};
    loadBlank();
    view->SetStorageData(QJsonDocument(items).toJson());
    const QString saved = view->GetStorageData();
    EXPECT_EQ(QJsonDocument::fromJson(saved.toUtf8()).object(), items);

    openView();
    loadBlank();
    for (const char* noObject : {"", "[1]", "null", "\"text\"", "{\"a\":", "'); localStorage.x = ('"})
        view->SetStorageData(noObject);
    EXPECT_EQ(view->GetStorageData(), "{}");
    EXPECT_TRUE(view->isStorageRestored());

    view->SetStorageData(saved);
    EXPECT_EQ(page->run("localStorage.getItem(" + WebPage::quoted(awkwardText()) + ')'), awkwardText());
}

TEST_F(WebViewStorage, IsNeitherRestoredNorReadAfterAFailedLoad)
{
    const QString nobodyListens = devhost::HttpServer().url("/");
    for (const QString& url : {nobodyListens, QString("?type=aiDialog")}) {
        load(url);
        view->SetStorageData(R"({"key":"value"})");
        EXPECT_EQ(view->GetStorageData(), "");
    }

    loadBlank();
    EXPECT_EQ(view->GetStorageData(), "{}");
    EXPECT_FALSE(view->isStorageRestored());
}

TEST_F(WebViewStorage, CanBeReadWhileTheApplicationQuits)
{
    loadBlank();
    page->run("localStorage.key1 = 'value'");
    QTimer::singleShot(0, [this] {
        QCoreApplication::quit();
        EXPECT_EQ(view->GetStorageData(), R"({"key1":"value"})");
    });
    QCoreApplication::exec();
    EXPECT_EQ(view->GetStorageData(), R"({"key1":"value"})");
}

using WebViewNavigation = WebViewTest;

TEST_F(WebViewNavigation, ALoadThatIsReplacedByAnotherDoesNotEnd)
{
    server().serve("/slow", {"<img src=/never>"});
    server().hold("/never");
    for (const char* path : {"/never", "/slow"}) {
        SCOPED_TRACE(path);
        openView();
        endedLoads = 0;
        const std::size_t before = server().requests("/never").size();
        view->loadRequest(server().url(path));
        ASSERT_TRUE(test::waitUntil([&] { return server().requests("/never").size() > before; }));

        loadBlank();
        EXPECT_EQ(view->runJavascript("document.title"), "Blank");
        EXPECT_EQ(endedLoads, 1);
    }
}

TEST_F(WebViewNavigation, AViewThatIsGivenAnAddressLoadsAndServesIt)
{
    WebViewInQt eager(server().url("/blank"), nullptr);
    WebPage itsPage(&eager);
    itsPage.waitUntilLoaded();
    eager.setHandler(this);
    EXPECT_EQ(itsPage.call("echo", "served"), "served");
}

TEST_F(WebViewNavigation, TheDevelopmentPanelIsAWindowOnTopThatItsPageFills)
{
    CAiRightPanel panel(view.get());
    panel.show();
    EXPECT_TRUE(panel.isWindow());
    EXPECT_TRUE(panel.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(panel.findChild<WebViewInQt*>()->geometry(), panel.rect());
    EXPECT_TRUE(test::waitUntil([&] { return WebPage(&panel).engine()->requestedUrl().host() == "localhost"; }));
}

TEST_F(WebViewNavigation, MailAndNewWindowLinksOpenOutsideAndScriptsOpenNothing)
{
    test::Browser browser;
    server().serve("/links", {"<!doctype html><p><a id=mail href='mailto:help@example.org'>Mail</a>"
                              "<p><a id=window href=/outside target=_blank>Window</a>"
                              "<p><button onclick=\"window.open('/popup'); clicked = true\">Script</button>"});
    load(server().url("/links"));

    page->run("document.querySelector('#window').click()");
    page->click("button");
    page->waitUntil("window.clicked");
    page->click("#mail");
    ASSERT_TRUE(test::waitUntil([&] { return !browser.opened.empty(); }));
    page->click("#window");
    ASSERT_TRUE(test::waitUntil([&] { return browser.opened.size() >= 2; }));

    EXPECT_THAT(browser.opened, ElementsAre(QUrl("mailto:help@example.org"), QUrl(server().url("/outside"))));
    EXPECT_EQ(page->run("location.pathname"), "/links");
    EXPECT_THAT(server().requests("/outside"), IsEmpty());
}

TEST_F(WebViewNavigation, OnlyWebAndPlainMailLinksAreHandedToTheDesktop)
{
    struct Link {
        const char* url;
        bool inNewWindow;
    };
    // Each of these is clicked in the page and into a new window.
    const char* refused[] = {
        "mailto:x@example.org?attach=/etc/passwd",
        "mailto:x@example.org?subject=Hi&Attach=/etc/passwd",
        "mailto:x@example.org?%61ttach=/etc/passwd",
        "mailto:?to=x@example.org",
        "mailto:x@example.org?%0D%0AA%20line%20by%20the%20page=",
        "mailto:x@example.org&attach=/etc/passwd",
        "mailto:x@example.org%26attach=/etc/passwd",
        "mailto:x@example.org;attach=/etc/passwd",
        "mailto://evil%0A@example.org/?subject=x",
        "mailto:x@example.org#&attach=/etc/passwd",
        "smb://server/share",
        "file:///etc/passwd",
        "tel:123",
        "x-custom:run",
    };
    const Link opened[] = {
        {"mailto:help@example.org", true},
        {"mailto:help@example.org?subject=Hi&body=Text&CC=a@example.org&bcc=b@example.org", false},
        {"https://example.org/a?b=c", true},
    };
    std::vector<Link> links;
    for (const char* url : refused)
        links.insert(links.end(), {{url, false}, {url, true}});
    links.insert(links.end(), std::begin(opened), std::end(opened));

    QByteArray html = "<!doctype html>";
    for (std::size_t index = 0; index < links.size(); ++index) {
        const QString target = links[index].inNewWindow ? " target=_blank" : "";
        html += QString("<p><a id=link%1 href='%2'%3>Link</a>")
                    .arg(QString::number(index), QString(links[index].url).toHtmlEscaped(), target)
                    .toUtf8();
    }
    server().serve("/links", {html});
    load(server().url("/links"));
    const test::Browser browser;
    const test::LogLines log;

    for (std::size_t index = 0; index < links.size(); ++index)
        page->click(QString("#link%1").arg(index));
    ASSERT_TRUE(test::waitUntil([&] { return browser.opened.size() >= std::size(opened); }));
    EXPECT_THAT(browser.opened, ElementsAre(QUrl(opened[0].url), QUrl(opened[1].url), QUrl(opened[2].url)));
    // The engine keeps a web page from "file:" itself, and says nothing.
    EXPECT_EQ(log.containing("was not opened").size(), 2 * (std::size(refused) - 1));
    EXPECT_THAT(log.containing("\n") + log.containing("\r"), IsEmpty()) << "The page writes no line of the log";
    EXPECT_EQ(page->run("location.pathname"), "/links");
}

} // namespace
