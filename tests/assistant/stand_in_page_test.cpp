// The development host's page, against a handler that plays the plug-in.

#include "tests/assistant/web_view_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class StandInPage : public WebViewTest
{
protected:
    StandInPage()
    {
        answer = [this](const QString& name, const QString& params) {
            sent[name] = QJsonDocument::fromJson(params.toUtf8()).object();
            return replies.value(name, R"({"ret":0})");
        };
    }

    void open(const QString& query, QSize size = {297, 600})
    {
        view->resize(size);
        load(server().url(devhost::Service::kAssistantPath) + query);
        waitForCall("onReady");
    }

    QJsonObject waitForCall(const QString& name)
    {
        EXPECT_TRUE(test::waitUntil([&] { return sent.contains(name); })) << qPrintable(name);
        return sent.take(name);
    }

    QMap<QString, QJsonObject> sent;
    QMap<QString, QString> replies{
        {"getMetaData", R"({"data":{"fileName":"report.pdf","pageCount":3}})"},
        {"getDocInfo", R"({"data":{"id":"/report.pdf","fileName":"report.pdf","pageCount":3}})"},
        {"getDocText", R"({"data":{"content":"one two three four"}})"},
    };
};

TEST_F(StandInPage, TipsFitTheirWindowsAndOpenThePane)
{
    for (const auto& [type, height] : {std::pair("first", 365), {"commonOpenTip", 190}, {"selectionTip", 190}}) {
        open(QString("?type=") + type, {290, height});
        page->waitUntil(QString("innerHeight === %1 && document.body.scrollHeight <= innerHeight").arg(height));
        page->click("#tip-ok");
        waitForCall("popupTipOnOk");
    }
}

TEST_F(StandInPage, ARequestIsAnsweredOnceAndCanBecomeANote)
{
    open("?type=summarizeText");
    for (int replay = 0; replay < 2; ++replay)
        push(R"({"name":"callAI","data":{"type":"explain","contents":"<b>Two words","originData":{"textId":"7"}}})");
    page->click(".answer button");

    const QJsonObject note = waitForCall("addToNote");
    EXPECT_EQ(note["originData"]["textId"].toString(), "7");
    EXPECT_THAT(note["contents"].toString().toStdString(), testing::HasSubstr("report.pdf has 3 pages and 4 words"));
    EXPECT_EQ(page->text(".answer blockquote"), "<b>Two words");
    EXPECT_EQ(page->run("document.querySelectorAll('.answer').length"), 1);
    EXPECT_EQ(page->run("document.querySelectorAll('#pushes details').length"), 2);
}

TEST_F(StandInPage, ATranslationMarksEachText)
{
    replies["translateDoc"] = R"({"data":{"code":0}})";
    open("?type=aiDialog");
    page->click("[data-tab=translation]");
    page->click("#translate");
    const QJsonObject request = waitForCall("translateDoc");
    EXPECT_EQ(request["pageRange"].toString(), "1-3");

    const QString job = R"("translate_id":")" + request["translate_id"].toString() + '"';
    push(R"({"name":"translateBatch","data":{"extra":140737488355327,"lang":"fr","texts":["a","b"],)" + job + "}}");
    const QJsonObject batch = waitForCall("translateBatchCallback");
    EXPECT_EQ(batch["response"].toArray(), (QJsonArray{"[fr] a", "[fr] b"}));
    EXPECT_EQ(batch["extra"].toVariant().toLongLong(), 140737488355327);

    push(R"({"name":"translateProgress","data":{"doneCount":1,"errorCount":0,)" + job + "}}");
    page->click("#cancel");
    EXPECT_EQ(waitForCall("cancelTranslate")["translate_id"], request["translate_id"]);
    EXPECT_EQ(page->text("#job-status"), "Stopped: 1 of 3 pages.");
    page->click("#view");
    waitForCall("viewTranslation");
    page->click("#continue");
    waitForCall("continueTranslate");
}

TEST_F(StandInPage, ACommandIsConfirmedFirstAndAsksForItsFolder)
{
    replies["getCmdCheckTip"] = R"({"data":{"reason":0,"tip":"Really?"},"ret":0})";
    replies["executeCmd"] = R"({"data":{"reason":6,"tip":""},"ret":0})";
    open("?type=aiDialog");
    page->click("[data-tab=commands]");
    page->click("#run");
    page->waitUntil("outcome.innerText.startsWith('Really?')");
    EXPECT_FALSE(sent.contains("executeCmd"));

    page->click("#outcome .primary");
    const QJsonObject request = waitForCall("executeCmd");
    page->click("#outcome .primary");
    const QJsonObject again = waitForCall("needFile");
    EXPECT_EQ(again["list"], request["list"]);
    EXPECT_TRUE(again["isFolder"].toBool());
}

TEST_F(StandInPage, TheConsoleCallsEveryFunctionAndHidesTheToken)
{
    replies["getUser"] = R"({"data":{"token":"secret"},"ret":0})";
    open("?type=aiDialog");
    const QStringList shown = page->run(R"(
        const list = document.getElementById('function');
        [...list.options].map(option => {
            list.value = option.value;
            list.onchange();
            document.getElementById('call').click();
            return reply.textContent;
        }))")
                                  .toStringList();
    EXPECT_EQ(QSet<QString>(calls.begin(), calls.end()).size(), 31);
    EXPECT_FALSE(shown.join(' ').contains("secret"));

    page->run("list.value = 'getDocText'; document.getElementById('call-async').click()");
    page->waitUntil("reply.textContent.includes('one two')");
}

} // namespace
