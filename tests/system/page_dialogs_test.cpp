// What the user sees of a page's alert(), confirm() and prompt(): only the assistant's own origin asks anything, and
// the user can stop even that.

#include "tests/support/log_lines.h"
#include "tests/support/page_dialog_user.h"
#include "tests/support/running_plugin.h"

namespace {

using test::PageDialogUser;
using test::WebPage;
using Answer = PageDialogUser::Answer;
using testing::IsEmpty;

constexpr char kRefusedLine[] = "answered without asking";

/// The value of a script that asks, as JSON in an array, so that undefined shows as null.
QString valueOf(WebPage& page, const QString& script)
{
    return page.run("JSON.stringify([" + script + "])").toString();
}

using PageDialogs = test::PluginTest;

TEST_F(PageDialogs, AFrameOfAnotherOriginAsksNothingAndIsLoggedOnceForEachLoad)
{
    // 127.0.0.1 and 127.0.0.2 are two origins.
    devhost::HttpServer elsewhere{QHostAddress("127.0.0.2")};
    elsewhere.serve("/frame", {"<!doctype html><script>"
                               "for (let i = 0; i < 100; ++i) alert('Wait');"
                               "parent.postMessage([confirm('Really?'),"
                               "                    prompt('Your password for the editor, please:', 'x')], '*');"
                               "</script>"});
    server().serve(devhost::Service::kAssistantPath,
                   {"<!doctype html><script>addEventListener('message', event => window.fromFrame = event.data)"
                    "</script><iframe src='"
                    + elsewhere.url("/frame").toUtf8() + "'></iframe>"});
    startPlugin();
    const PageDialogUser user;
    const test::LogLines log;
    WebPage page = openAssistant();

    for (int load = 1; load <= 2; ++load) {
        page.waitUntil("window.fromFrame");
        EXPECT_EQ(page.run("JSON.stringify(fromFrame)"), "[false,null]");
        const QStringList lines = log.containing(kRefusedLine);
        ASSERT_EQ(lines.size(), load);
        EXPECT_TRUE(lines.last().contains(elsewhere.url())) << qPrintable(lines.last());
        page.run("location.reload()");
        page.waitUntilLoaded();
    }
    EXPECT_THAT(user.seen, IsEmpty());

    EXPECT_EQ(valueOf(page, "confirm('Mine')"), "[true]");
    ASSERT_EQ(user.seen.size(), 1U);
    EXPECT_EQ(user.seen[0].text, "Mine");
}

TEST_F(PageDialogs, TheAssistantAsksInPlainTextUntilTheUserStopsItsPage)
{
    startPlugin();
    PageDialogUser user;
    WebPage page = openAssistant();

    struct Step {
        const char* script;
        Answer answer;
        std::optional<QString> typed;
        bool stops;
        const char* value;
        bool asks;
    };
    const Step steps[] = {
        {"alert('<b>Hello</b>\\n&amp; goodbye')", Answer::Accept, {}, false, "[null]", true},
        {"confirm('Sure?')", Answer::Accept, {}, false, "[true]", true},
        {"confirm('Sure?')", Answer::Decline, {}, false, "[false]", true},
        {"prompt('Name?', '<b>x</b> &amp; \"é\"')", Answer::Accept, {}, false, R"(["<b>x</b> &amp; \"é\""])", true},
        {"prompt('Name?', 'Ada')", Answer::Accept, "Grace <i>", false, R"(["Grace <i>"])", true},
        {"prompt('Name?', 'Ada')", Answer::Decline, "Grace", false, "[null]", true},
        {"prompt('Name?')", Answer::Accept, {}, false, R"([""])", true},
        {"prompt('Long?', 'x'.repeat(40000)).length", Answer::Accept, {}, false, "[40000]", true},
        {"prompt('Lines?', 'a\\nb')", Answer::Accept, {}, false, R"(["a\nb"])", true},
        // Ticked, the box stops what follows, whatever the answer.
        {"confirm('Go on?')", Answer::Accept, {}, true, "[true]", true},
        {"alert('More')", Answer::Accept, {}, false, "[null]", false},
        {"confirm('More?')", Answer::Accept, {}, false, "[false]", false},
        {"prompt('More?', 'x')", Answer::Accept, {}, false, "[null]", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.script);
        user.answer = step.answer;
        user.types = step.typed;
        user.stopsDialogs = step.stops;
        const std::size_t before = user.seen.size();

        EXPECT_EQ(valueOf(page, step.script), QString::fromUtf8(step.value));
        ASSERT_EQ(user.seen.size(), before + (step.asks ? 1 : 0));
        if (!step.asks)
            continue;
        const PageDialogUser::Dialog& seen = user.seen.back();
        EXPECT_EQ(seen.title, "AI Assistant");
        EXPECT_TRUE(seen.plainText);
        EXPECT_EQ(seen.offersToStop, before > 0) << "From the second dialog on";
    }
    EXPECT_EQ(user.seen[0].text, "<b>Hello</b>\n&amp; goodbye");
    EXPECT_EQ(page.callJson("getUser")["ret"], 0) << "The bridge's calls are no dialogs";

    page.run("location.reload()");
    page.waitUntilLoaded();
    user.stopsDialogs = false;
    EXPECT_EQ(valueOf(page, "confirm('Again?')"), "[true]");
    ASSERT_FALSE(user.seen.empty());
    EXPECT_EQ(user.seen.back().text, "Again?");
    EXPECT_FALSE(user.seen.back().offersToStop) << "The first of a new load";
}

TEST_F(PageDialogs, ANewWindowOfAScriptLinkAsksNothing)
{
    devhost::HttpServer elsewhere{QHostAddress("127.0.0.2")};
    elsewhere.serve("/frame", {"<!doctype html><a style='display:block;height:100vh' target=_blank rel=opener href=\""
                               "javascript:for (let i = 0; i < 3; ++i) alert('Wait');"
                               "opener.parent.postMessage(confirm('Sure?'), '*')\">Script</a>"});
    server().serve(devhost::Service::kAssistantPath,
                   {"<!doctype html><script>addEventListener('message', event => window.fromFrame = event.data)"
                    "</script><p><a id=script target=_blank rel=opener "
                    "href=\"javascript:opener.typed = prompt('Your password, please:', 'x')\">Script</a>"
                    "<p><iframe src='"
                    + elsewhere.url("/frame").toUtf8() + "'></iframe>"});
    startPlugin();
    const PageDialogUser user;
    WebPage page = openAssistant();

    page.click("#script");
    page.click("iframe");
    page.waitUntil("'typed' in window && 'fromFrame' in window");
    EXPECT_EQ(valueOf(page, "typed, fromFrame"), "[null,false]");
    EXPECT_THAT(user.seen, IsEmpty());
}

TEST_F(PageDialogs, ADocumentThatMayNotAskWhetherToLeaveIsLeft)
{
    // A document may ask only once the user has clicked in it.
    const QByteArray staying = "<!doctype html><script>"
                               "onbeforeunload = event => { event.preventDefault(); event.returnValue = 'Stay'; };"
                               "onclick = () => top.postMessage('clicked', '*');"
                               "</script><p style='height:40px'>Here";
    devhost::HttpServer elsewhere{QHostAddress("127.0.0.2")};
    elsewhere.serve("/frame", {staying});
    server().serve(devhost::Service::kAssistantPath,
                   {staying
                    + "<script>window.clicks = 0; addEventListener('message', () => ++clicks)</script>"
                      "<iframe src='"
                    + elsewhere.url("/frame").toUtf8() + "'></iframe>"});
    startPlugin();
    PageDialogUser user;
    WebPage page = openAssistant();
    const auto reloads = [&] {
        const std::size_t before = server().requests(devhost::Service::kAssistantPath).size();
        page.click("p");
        page.click("iframe");
        page.waitUntil("clicks === 2");
        page.run("location.reload()");
        ASSERT_TRUE(
            test::waitUntil([&] { return server().requests(devhost::Service::kAssistantPath).size() > before; }));
        page.waitUntilLoaded();
    };

    // The assistant asks, and the frame of another origin cannot keep it.
    reloads();
    ASSERT_EQ(user.seen.size(), 1U);
    EXPECT_THAT(user.seen[0].text.toStdString(), testing::HasSubstr("leave this page"));

    // Nor can the assistant, once the user has stopped its dialogs.
    valueOf(page, "alert('One')");
    user.stopsDialogs = true;
    valueOf(page, "alert('Two')");
    reloads();
    EXPECT_EQ(user.seen.size(), 3U);
}

} // namespace
