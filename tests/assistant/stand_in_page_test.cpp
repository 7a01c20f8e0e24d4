// The development host's page, against a handler that plays the plug-in.

#include "tests/assistant/web_view_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Plays the plug-in for the page under test. What the page calls is recorded by name in sent and
// answered from replies, reads of a document's content are held in chats until the test answers
// them, and push delivers the plug-in's own messages. Replies that the page needs while it loads
// must be set before open.
class StandInPage : public WebViewTest
{
protected:
    StandInPage()
    {
        // Only the latest parameters of each function are kept, as sent is keyed by name.
        // Parameters that are not a JSON object are stored as an empty one, so the call still
        // counts as sent. A function without an entry in replies gets a bare success without data.
        answer = [this](const QString& name, const QString& params) {
            sent[name] = QJsonDocument::fromJson(params.toUtf8()).object();
            return replies.value(name, R"({"ret":0})");
        };
    }

    void open(const QString& query, QSize size = {297, 600})
    {
        // Sized before loading, so that the page is laid out for the window it is tested in.
        // Waiting for onReady keeps a test from pushing to a page that is still starting.
        view->resize(size);
        load(server().url(devhost::Service::kAssistantPath) + query);
        waitForCall("onReady");
    }

    // Takes the record out of sent, so waiting for the same name again needs a new call, while a
    // call made before the wait began still counts. If none comes, the expectation fails and an
    // empty object is returned, so the test goes on.
    QJsonObject waitForCall(const QString& name)
    {
        EXPECT_TRUE(test::waitUntil([&] { return sent.contains(name); })) << qPrintable(name);
        return sent.take(name);
    }

    /// Holds each chat request, to be answered by the test.
    void OnAsyncDispatchFun(const wchar_t* module, const wchar_t* name, const wchar_t* params,
                            const wchar_t* callback) override
    {
        // Only reads of a document's content are held; other asynchronous calls are left to the
        // base class.
        if (QString::fromWCharArray(name) != "getDocContent")
            return WebViewTest::OnAsyncDispatchFun(module, name, params, callback);
        // The texts are copied into strings of their own, because the answer is given long after
        // this call has returned.
        chats.append({QJsonDocument::fromJson(QString::fromWCharArray(params).toUtf8()).object(),
                      QString::fromWCharArray(callback)});
    }

    void answerChat(int index, const QString& reply)
    {
        // The reply is pasted into a script as the callback's argument, so it must be a valid
        // JavaScript expression, as JSON text is. The index counts requests from 0 in the order
        // they came; answered ones stay in the list, so its size is the number of reads so far.
        view->postJavascript(chats.at(index).callback + '(' + reply + ");");
    }

    /// Stands in for the plug-in: the pushes and the replies of another active document.
    void activate(const QString& fileName, int pageCount)
    {
        // For "notes.pdf" and 1 this gives
        // {"fileName":"notes.pdf","id":"/notes.pdf","pageCount":1}. The name is inserted as it
        // stands, so it must not hold quotes, backslashes or a marker such as %2.
        const QString facts = QString(R"({"fileName":"%1","id":"/%1","pageCount":%2})").arg(fileName).arg(pageCount);
        // Set before the push, since the page may ask for these facts as soon as it hears of the
        // change.
        replies["getMetaData"] = replies["getDocInfo"] = R"({"data":)" + facts + "}";
        push(R"({"name":"changeDoc","data":)" + facts + "}");
    }

    /// The same for a document without a file, of which the plug-in pushes no facts.
    void activateWithoutFile(const QString& fileName, int pageCount)
    {
        // Built as an object rather than as text, so that quotes and backslashes in a name are
        // escaped.
        const QJsonObject facts{{"fileName", fileName}, {"id", ""}, {"pageCount", pageCount}};
        replies["getMetaData"] = replies["getDocInfo"] = QJsonDocument(QJsonObject{{"data", facts}}).toJson();
        push(R"({"name":"changeDoc"})");
        const QString shown = QString("%1 · %2 page%3").arg(fileName).arg(pageCount).arg(pageCount == 1 ? "" : "s");
        // With no facts in the push, the page has to ask for them; waiting for the heading, such
        // as "Scan · 1 page", ensures that the answer has arrived before the test goes on.
        page->waitUntil("document.getElementById('document').innerText === " + test::WebPage::quoted(shown));
    }

    void ask(const QString& question)
    {
        page->run("question.value = " + test::WebPage::quoted(question));
        page->click("#ask .primary");
        // A click reaches the page later than a script, which could change the question first.
        page->waitUntil("question.value === ''");
    }

    struct Chat {
        QJsonObject request;
        QString callback;
    };
    QList<Chat> chats;

    QMap<QString, QJsonObject> sent;
    // The document open at the start: three pages, four words and the id "/report.pdf", which the
    // tests name when they close it.
    QMap<QString, QString> replies{
        {"getMetaData", R"({"data":{"fileName":"report.pdf","pageCount":3}})"},
        {"getDocInfo", R"({"data":{"id":"/report.pdf","fileName":"report.pdf","pageCount":3}})"},
        {"getDocText", R"({"data":{"content":"one two three four"}})"},
    };
};

TEST_F(StandInPage, TipsFitTheirWindowsAndOpenThePane)
{
    // The first element is spelled as a pair so that the list's type can be deduced; the braced
    // ones then convert to it.
    for (const auto& [type, height] : {std::pair("first", 365), {"commonOpenTip", 190}, {"selectionTip", 190}}) {
        open(QString("?type=") + type, {290, height});
        // The height is compared first because the new size may reach the page late; only then
        // does a scrollHeight within it prove that the tip fits without scrolling.
        page->waitUntil(QString("innerHeight === %1 && document.body.scrollHeight <= innerHeight").arg(height));
        page->click("#tip-ok");
        waitForCall("popupTipOnOk");
    }
}

TEST_F(StandInPage, ARequestIsAnsweredOnceAndCanBecomeANote)
{
    open("?type=summarizeText");
    // The same request is pushed twice: both pushes are logged, but only one answer may appear.
    for (int replay = 0; replay < 2; ++replay)
        push(R"({"name":"callAI","data":{"type":"explain","contents":"<b>Two words","originData":{"textId":"7"}}})");
    page->click(".answer button");

    const QJsonObject note = waitForCall("addToNote");
    EXPECT_EQ(note["originData"]["textId"].toString(), "7");
    EXPECT_THAT(note["contents"].toString().toStdString(), testing::HasSubstr("report.pdf has 3 pages and 4 words"));
    // The selected text is shown literally, so its <b> must not turn into an element.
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

    // The page makes up the id of the job, so the pushes have to repeat the one from its request.
    const QString job = R"("translate_id":")" + request["translate_id"].toString() + '"';
    push(R"({"name":"translateBatch","data":{"extra":140737488355327,"lang":"fr","texts":["a","b"],)" + job + "}}");
    const QJsonObject batch = waitForCall("translateBatchCallback");
    EXPECT_EQ(batch["response"].toArray(), (QJsonArray{"[fr] a", "[fr] b"}));
    // The number does not fit into 32 bits, hence toLongLong; the page has to hand it back
    // unchanged with the translated texts.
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
    // After this reason the page has to ask for a folder instead of reporting that the command is
    // done.
    replies["executeCmd"] = R"({"data":{"reason":6,"tip":""},"ret":0})";
    open("?type=aiDialog");
    page->click("[data-tab=commands]");
    page->click("#run");
    page->waitUntil("outcome.innerText.startsWith('Really?')");
    EXPECT_FALSE(sent.contains("executeCmd"));

    page->click("#outcome .primary");
    const QJsonObject request = waitForCall("executeCmd");
    // The same selector now finds another button: the first click confirmed the command, this one
    // answers the request for a folder that followed the reply to executeCmd.
    page->click("#outcome .primary");
    const QJsonObject again = waitForCall("needFile");
    // The command that was confirmed is repeated unchanged along with the folder request.
    EXPECT_EQ(again["list"], request["list"]);
    EXPECT_TRUE(again["isFolder"].toBool());
}

TEST_F(StandInPage, TheConsoleCallsEveryFunctionAndHidesTheToken)
{
    replies["getUser"] = R"({"data":{"token":"secret"},"ret":0})";
    open("?type=aiDialog");
    // Selects each function in turn, runs its change handler to fill in the parameters, calls it
    // and collects the reply shown. The value of the last expression, an array of texts, is what
    // run returns.
    const QStringList shown = page->run(R"(
        const list = document.getElementById('function');
        [...list.options].map(option => {
            list.value = option.value;
            list.onchange();
            document.getElementById('call').click();
            return reply.textContent;
        }))")
                                  .toStringList();
    // Repeated names are counted once. The number has to be adjusted when the page gains or loses
    // a function that it calls here.
    EXPECT_EQ(QSet<QString>(calls.begin(), calls.end()).size(), 31);
    EXPECT_FALSE(shown.join(' ').contains("secret"));

    // The list is the constant declared by the script above, which stays visible to later scripts
    // of the same page.
    page->run("list.value = 'getDocText'; document.getElementById('call-async').click()");
    page->waitUntil("reply.textContent.includes('one two')");
}

TEST_F(StandInPage, EachTabFollowsTheActiveDocument)
{
    replies["translateDoc"] = R"({"data":{"code":0}})";
    open("?type=aiDialog");
    page->click("[data-tab=translation]");
    page->click("#translate");
    const QString job = waitForCall("translateDoc")["translate_id"].toString();
    push(R"({"name":"translateProgress","data":{"doneCount":3,"errorCount":0,"translate_id":")" + job + "\"}}");
    page->waitUntil("document.getElementById('job-status').innerText === 'Finished: 3 of 3 pages.'");
    // The change handler fills in parameters for the active document, which the page may replace
    // as long as nobody has edited them.
    page->run("list = document.getElementById('function'); list.value = 'getDocContent'; list.onchange()");

    activate("notes.pdf", 1);
    page->waitUntil("document.getElementById('document').innerText === 'notes.pdf · 1 page'");
    EXPECT_EQ(page->run("document.getElementById('job').hidden"), true);
    EXPECT_THAT(page->run("parameters.value").toString().toStdString(), testing::HasSubstr(R"("/notes.pdf")"));

    // An edit by hand must survive the next change of document, unlike the generated parameters
    // before it.
    page->run("parameters.value = '{\"id\":\"mine\"}'");
    activate("report.pdf", 3);
    // The job was hidden, not dropped: it returns with its document, and its id still serves to
    // view the translation.
    page->waitUntil("!document.getElementById('job').hidden");
    EXPECT_EQ(page->text("#job-status"), "Finished: 3 of 3 pages.");
    EXPECT_EQ(page->run("parameters.value"), R"({"id":"mine"})");
    page->click("#view");
    EXPECT_EQ(waitForCall("viewTranslation")["translate_id"].toString(), job);

    // Nothing is pushed when pages go, so the page asks again.
    replies["getMetaData"] = R"({"data":{"fileName":"report.pdf","pageCount":2}})";
    page->waitUntil("document.getElementById('document').innerText === 'report.pdf · 2 pages'");
    page->click("[data-tab=translation]");
    page->click("#translate");
    EXPECT_EQ(waitForCall("translateDoc")["pageRange"].toString(), "1-2");

    // Emptied before the push, so that the page finds no document when it asks again.
    replies["getMetaData"] = replies["getDocInfo"] = "";
    push(R"({"name":"closeDoc","data":"/report.pdf"})");
    page->waitUntil("document.getElementById('document').innerText === 'No document'");
    EXPECT_EQ(page->run("[document.getElementById('job').hidden, translate.disabled]"), QVariantList({true, true}));
}

TEST_F(StandInPage, AQuestionIsAnsweredByThePassagesThatHoldItsWords)
{
    open("?type=aiDialog");
    ask("When does the tide rise?");
    // Asked while the first read is still held, so the page can let both questions wait for one
    // reply.
    ask("Where is the lighthouse?");
    ASSERT_TRUE(test::waitUntil([&] { return page->run("document.querySelectorAll('.answer').length") == 2; }));
    ASSERT_EQ(chats.size(), 1) << "One read serves both questions";
    EXPECT_EQ(chats[0].request, (QJsonObject{{"id", "/report.pdf"}}));

    // Five passages lie at different depths: a heading, a list item, an item of its sublist, a
    // paragraph within a section and a table cell. The page whose elements are null adds none, and
    // null is also allowed for a missing sublist.
    answerChat(0, R"({"data":{"meta":{"fileName":"report.pdf","page":3},"pages":[
        {"pageIndex":0,"elements":[{"type":"header1","rect":[750,730,72,300],"data":{"content":"Tides"}},
            {"type":"list","rect":[700,600,72,500],"data":{"listItems":[{"rect":[700,680,72,500],"content":"Boats",
                "sublist":[{"rect":[670,650,90,500],"content":"The lighthouse warns them","sublist":null}]}]}}]},
        {"pageIndex":1,"elements":null},
        {"pageIndex":2,"elements":[{"type":"sections","rect":[700,100,72,540],"data":{"elements":[
            {"type":"paragraph","rect":[712,698,72,110],"data":{"content":"The tide rises twice a day."}},
            {"type":"table","rect":[500,400,72,540],"data":{"rows":[{"cells":[
                {"rect":[500,480,72,200],"kind":"column","rowspan":-1,"colspan":-1,"content":"High tide"}]}]}}]}}]}]}})");
    page->waitUntil("document.querySelectorAll('.answer .reference').length === 4");

    const QStringList references = page->run("[...document.querySelectorAll('.answer .reference')]"
                                             ".map(reference => reference.innerText)")
                                       .toStringList();
    // The first three belong to the question about the tide, the last to the one about the
    // lighthouse. The paragraph leads, although it is on a later page than "Tides", as it holds
    // both "tide" and "rises"; "Boats" fits neither question and is left out.
    EXPECT_EQ(references, QStringList({"Page 3: The tide rises twice a day.", "Page 1: Tides", "Page 3: High tide",
                                       "Page 1: The lighthouse warns them"}));
    EXPECT_THAT(page->text(".answer p").toStdString(), testing::HasSubstr("best of the 5 passages of report.pdf"));

    page->click(".answer .reference");
    const QJsonObject cited = waitForCall("clickDocumentQAReference");
    // The index counts from 0, so the page shown as 3 is sent as 2. The rectangle is the
    // paragraph's own, not that of the section around it.
    EXPECT_EQ(cited["source"],
              (QJsonArray{QJsonObject{{"pageIndex", 2}, {"rects", QJsonArray{QJsonArray{712, 698, 72, 110}}}}}));

    ask("Anything?");
    // A new question reads the document again, as the earlier read has ended; its reply holds no
    // pages and is reported as a failed read.
    ASSERT_TRUE(test::waitUntil([&] { return chats.size() == 2; }));
    answerChat(1, R"({"data":""})");
    page->waitUntil("document.querySelector('.answer:last-child p').innerText === 'report.pdf could not be read.'");
}

TEST_F(StandInPage, AReadOfTheConsoleWaitsForTheQuestionsReadOfTheSameDocument)
{
    // The plug-in answers only the first of two reads of one document that overlap.
    open("?type=aiDialog");
    const auto callWithCallback = [this] {
        page->click("[data-tab=console]");
        page->run("list = document.getElementById('function'); list.value = 'getDocContent'; list.onchange()");
        page->click("#call-async");
        page->waitUntil("reply.textContent === 'Waiting for the callback…'");
    };
    ask("When does the tide rise?");
    callWithCallback();
    // The console's call is shown as waiting but has not reached the plug-in, because the
    // question's read is still open.
    ASSERT_EQ(chats.size(), 1);

    answerChat(0, R"({"data":{"pages":[{"pageIndex":0,"elements":[{"rect":[1,0,0,1],"content":"The tide"}]}]}})");
    page->waitUntil("document.querySelectorAll('.answer .reference').length === 1");
    ASSERT_TRUE(test::waitUntil([&] { return chats.size() == 2; }));
    // The page range shows that this is the console's own request, sent after the first read
    // ended, and not a repeat of the question's.
    EXPECT_EQ(chats[1].request, (QJsonObject{{"id", "/report.pdf"}, {"pageRange", "1-2"}}));
    answerChat(1, R"({"data":{"pages":[]}})");
    page->waitUntil("reply.textContent.includes('\"pages\": []')");

    // A read that waits ends unasked when its document closes.
    page->click("[data-tab=chat]");
    ask("When does the tide fall?");
    callWithCallback();
    push(R"({"name":"closeDoc","data":"/report.pdf"})");
    page->waitUntil("reply.textContent === 'The document was closed before it was read.'");
    EXPECT_EQ(page->run("document.querySelector('.answer:last-child p').innerText"),
              "report.pdf was closed before it could be read.");
    // Two reads from before and the last question's make three; the console's second call was
    // dropped without being sent.
    EXPECT_EQ(chats.size(), 3);
}

TEST_F(StandInPage, AQuestionMayBeAboutAnAttachmentAndEndsWhenItsDocumentCloses)
{
    replies["getAttachmentsInfo"] = R"({"data":[{"fileName":"plan.pdf","fileType":"pdf","id":"17","pageCount":2}]})";
    open("?type=aiDialog");
    ASSERT_EQ(page->run("about.hidden"), false);
    // Selects the attachment instead of the document itself, as the id 17 in the request confirms.
    page->run("source.value = 1");
    ask("What is planned?");
    ASSERT_TRUE(test::waitUntil([&] { return chats.size() == 1; }));
    EXPECT_EQ(chats[0].request["id"], "17");

    // Its passages are not in the document: they are shown where the attachments are.
    answerChat(0, R"({"data":{"pages":[{"pageIndex":1,"elements":[{"rect":[1,0,0,1],"content":"As planned"}]}]}})");
    page->waitUntil("document.querySelectorAll('.answer .reference').length === 1");
    page->click(".answer .reference");
    EXPECT_EQ(waitForCall("clickDocumentQAReference"), (QJsonObject{{"type", 2}}));

    ask("What is planned?");
    ASSERT_TRUE(test::waitUntil([&] { return chats.size() == 2; }));
    // The push names the document that holds the attachment, not the attachment's id 17, and still
    // has to end the attachment's read.
    push(R"({"name":"closeDoc","data":"/report.pdf"})");
    page->waitUntil("document.querySelector('.answer:last-child p').innerText"
                    " === 'plan.pdf was closed before it could be read.'");
    ask("What is planned?");
    EXPECT_TRUE(test::waitUntil([&] { return chats.size() == 3; })) << "The closed read is not waited for again";

    // The function now gets the default success without data, so the next document has no
    // attachments and the choice disappears.
    replies.remove("getAttachmentsInfo");
    activate("notes.pdf", 1);
    page->waitUntil("about.hidden");
}

TEST_F(StandInPage, ADocumentWithoutAFileIsShownAtOnceAndItsReadEndsWhenItCloses)
{
    open("?type=aiDialog");
    // Records the heading after each change, which a check of the final text alone could not do: a
    // passing "No document" or a half-filled heading would add an entry to the list.
    page->run(R"(window.shown = [];
        new MutationObserver(() => shown.push(document.getElementById('document').innerText))
            .observe(document.getElementById('document'), {childList: true, characterData: true, subtree: true}))");
    // The plug-in pushes no facts of a document without a file, and closes it without an id.
    replies["getMetaData"] = replies["getDocInfo"] = R"({"data":{"fileName":"Untitled","id":"","pageCount":2}})";
    push(R"({"name":"changeDoc"})");
    page->waitUntil("document.getElementById('document').innerText === 'Untitled · 2 pages'");
    EXPECT_EQ(page->run("shown"), QStringList({"Untitled · 2 pages"}));

    ask("What is in it?");
    ASSERT_TRUE(test::waitUntil([&] { return chats.size() == 1; }));
    EXPECT_EQ(chats[0].request, (QJsonObject{{"id", ""}}));
    // The push carries no id, just as the document has none, so the page has to work out by itself
    // that this read is over.
    push(R"({"name":"closeDoc"})");
    page->waitUntil("document.querySelector('.answer:last-child p').innerText"
                    " === 'Untitled was closed before it could be read.'");
    ask("What is in it?");
    EXPECT_TRUE(test::waitUntil([&] { return chats.size() == 2; })) << "The closed read is not waited for";
}

TEST_F(StandInPage, EachDocumentWithoutAFileIsItsOwnInChatAndInTranslation)
{
    replies["translateDoc"] = R"({"data":{"code":0}})";
    open("?type=aiDialog");
    activateWithoutFile("Untitled", 2);
    page->click("[data-tab=translation]");
    page->click("#translate");
    const QString untitledJob = waitForCall("translateDoc")["translate_id"].toString();
    // The id is empty for every document without a file, so only translate_id tells the page which
    // job has advanced.
    push(R"({"name":"translateProgress","data":{"doneCount":1,"errorCount":0,"id":"","translate_id":")" + untitledJob
         + "\"}}");
    page->waitUntil("document.getElementById('job-status').innerText === 'Translating: 1 of 2 pages.'");

    activateWithoutFile("Scan", 1);
    EXPECT_EQ(page->run("document.getElementById('job').hidden"), true);
    EXPECT_EQ(page->run("source.selectedOptions[0].innerText"), "Scan");
    page->click("#translate");
    const QString scanJob = waitForCall("translateDoc")["translate_id"].toString();
    // Separate ids are what keep the two jobs apart, since both documents report the same empty
    // id.
    EXPECT_NE(scanJob, untitledJob);
    page->waitUntil("document.getElementById('job-status').innerText === 'Translating: 0 of 1 page.'");

    page->click("[data-tab=chat]");
    ask("What is scanned?");
    ASSERT_TRUE(test::waitUntil([&] { return chats.size() == 1; }));
    EXPECT_EQ(page->run("document.querySelector('.answer:last-child p').innerText"), "Reading Scan…");
    answerChat(0, R"({"data":{"pages":[{"pageIndex":0,"elements":[{"rect":[1,0,0,1],"content":"Scanned"}]}]}})");
    page->waitUntil("document.querySelectorAll('.answer .reference').length === 1");
    EXPECT_THAT(page->text(".answer p").toStdString(), testing::HasSubstr("best of the 1 passage of Scan."));

    // Its passages cannot be shown in another document, whether that has a file or not.
    activateWithoutFile("Untitled", 2);
    // Going back selects the first document again, yet the answer below still belongs to "Scan"
    // and must not be shown in this one.
    EXPECT_EQ(page->run("source.selectedOptions[0].innerText"), "Untitled");
    page->click(".answer .reference");
    page->waitUntil("document.querySelector('.answer small').innerText === 'Its text can be shown in Scan alone.'");
    EXPECT_FALSE(sent.contains("clickDocumentQAReference"));
    page->click("[data-tab=translation]");
    EXPECT_EQ(page->text("#job-status"), "Translating: 1 of 2 pages.");

    // Which of them closed is not told: a job stays while any document without a file is open.
    replies["getDocumentChunkBase64"] = R"({"data":"","ret":0})";
    push(R"({"name":"closeDoc"})");
    // Progress that arrives after the close still counts, which proves that the job was kept.
    push(R"({"name":"translateProgress","data":{"doneCount":2,"errorCount":0,"id":"","translate_id":")" + untitledJob
         + "\"}}");
    page->waitUntil("document.getElementById('job-status').innerText === 'Finished: 2 of 2 pages.'");
    // The page probes with a request for one piece under the empty id. Waiting for it here also
    // removes the record, so the wait further down needs a second probe.
    EXPECT_EQ(waitForCall("getDocumentChunkBase64"), (QJsonObject{{"id", ""}, {"size", 1}}));

    // Null data tells the page that no document without a file is left, so this time the jobs go.
    replies["getDocumentChunkBase64"] = R"({"data":null,"ret":0})";
    push(R"({"name":"closeDoc"})");
    waitForCall("getDocumentChunkBase64");
    page->waitUntil("document.getElementById('job').hidden");
    activateWithoutFile("Scan", 1);
    // The job of "Scan" is gone as well, so a document opened later under the same name does not
    // inherit it.
    EXPECT_EQ(page->run("document.getElementById('job').hidden"), true);
}

TEST_F(StandInPage, ANameOfMarkupAndQuotesIsShownAsItsTextAlone)
{
    // Mixes a tag whose handler would leave a trace, both kinds of quotes, a closing script tag
    // and a backslash, so that inserting the name unescaped into HTML or a script would show.
    const QString name = R"(<img src=x onerror="window.hurt = 1">'"</script>\ ›.pdf)";
    replies["translateDoc"] = R"({"data":{"code":0}})";
    open("?type=aiDialog");
    // This helper suits the name because it builds its JSON from an object; activate would paste
    // the quotes in as they are.
    activateWithoutFile(name, 1);
    EXPECT_EQ(page->run("source.selectedOptions[0].innerText"), name);
    ask("Which passage?");
    ASSERT_TRUE(test::waitUntil([&] { return chats.size() == 1; }));
    EXPECT_EQ(page->run("document.querySelector('.answer:last-child p').innerText"), "Reading " + name + "…");
    answerChat(0, R"({"data":{"pages":[{"pageIndex":0,"elements":[{"rect":[1,0,0,1],"content":"Passage"}]}]}})");
    page->waitUntil("document.querySelectorAll('.answer .reference').length === 1");
    EXPECT_THAT(page->text(".answer p").toStdString(),
                testing::HasSubstr(("of the 1 passage of " + name).toStdString()));

    activateWithoutFile("Other", 1);
    page->click(".answer .reference");
    page->waitUntil("document.querySelector('.answer small').innerText === "
                    + test::WebPage::quoted("Its text can be shown in " + name + " alone."));
    // By now the name has appeared in the choice of source, in the answer and in the note under
    // it. No image element may have come of it, and its handler must not have run.
    EXPECT_EQ(page->run("document.querySelectorAll('img').length"), 0);
    EXPECT_EQ(page->run("window.hurt === undefined"), true);
}

} // namespace
