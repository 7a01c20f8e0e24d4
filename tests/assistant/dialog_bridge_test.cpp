#include "build_settings.h"
#include "sdk/entries/message_box.h"
#include "sdk/entries/siblings.h"
#include "sdk/entries/strings.h"
#include "tests/support/browser.h"
#include "tests/support/call_log.h"
#include "tests/support/file_dialogs.h"
#include "tests/support/linked_plugin.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString kSuccess = "{\"ret\":0}\n";
const QString kFailure = "{\"ret\":999}\n";
const QString kYes = "{\"data\":true,\"ret\":0}\n";
const QString kNo = "{\"data\":false,\"ret\":0}\n";

class DialogBridge : public test::AssistantTest
{
protected:
    DialogBridge()
        : AssistantTest(test::PluginCopy::LinkedIn)
    {}

    static CAiAsstPanel& panel() { return *assistantModule()->GetAiPanel(); }
    static CAiAsstDlg& dialog() { return *panel().GetAiDialog(); }

    static test::WebPage showTip()
    {
        assistantModule()->ShowAiDialog(CAiAsstDlg::kFirstUseTip, true, true);
        test::WebPage tip(assistantModule()->GetAiDialog());
        tip.waitUntilLoaded();
        return tip;
    }

    void select(const wchar_t* text)
    {
        entries().replace<HostTextSelectionGetText>([text](auto, auto out) { HostWideStringSetText(*out, text); });
    }
};

TEST_F(DialogBridge, AnswersDirectlyOrThroughACallback)
{
    EXPECT_EQ(page().callAsync("getDocInfo", "{}"), page().callJson("getDocInfo", "{}"));
    EXPECT_EQ(page().callAsync("getMetaData")["data"]["pageCount"], 3);

    EXPECT_EQ(page().call("GETUSER"), "");
    page().run("count = (...given) => window.argumentCount = given.length;"
               "external.DispatchFunAsync('', 'unknown', '', 'count')");
    page().waitUntil("window.argumentCount === 0");
}

TEST_F(DialogBridge, ACallbackHasToBeAName)
{
    page().run("ran = []; note = what => () => ran.push(what);"
               "$a = {b_1: note('dots'), 'c-d': [note('keys')]}; é = note('letter')");
    for (const char* callback : {"$a.b_1", "$a['c-d'][0]", "é", "ran.push('call')", "ran[0]='assignment';note", "",
                                 "$a[ran.push('key')]", "$a.b_1\n", "$a['\\'];ran.push(1);//']", "ran.push`template`"})
        page().run(QString("external.DispatchFunAsync('', 'onReady', '', %1)").arg(test::WebPage::quoted(callback)));

    page().callAsync("onReady");
    EXPECT_THAT(page().run("ran").toStringList(), ElementsAre("dots", "keys", "letter"));
}

TEST_F(DialogBridge, BadParametersAndFailingHandlersGetTheFailureReply)
{
    for (const char* params :
         {"'no JSON'", "'['.repeat(100000)", R"('{"width":[],"height":{},"startPage":99}')", "'\\ud800'"}) {
        for (const char* name : {"changeWindow", "getDocText"})
            EXPECT_EQ(page().run(QString("external.DispatchFun('', '%1', %2)").arg(name, params)), kFailure) << params;
    }

    entries().replace<LoginExtGetUserToken>([](auto, auto) { throw std::bad_alloc(); });
    EXPECT_EQ(page().call("getUser"), kFailure);
    EXPECT_EQ(page().callAsync("getUser")["ret"], 999);
}

TEST_F(DialogBridge, TheLastRequestBeforeThePageIsReadyIsRepeatedOnce)
{
    test::WebPage tip = showTip();
    CAiAsstDlg* early = assistantModule()->GetAiDialog();
    const auto nextRequest = [&tip] { return tip.waitForPush("callAI")["data"]["contents"]; };
    early->callAI({"explain", "first", "1", {}});
    early->callAI({"explain", "second", "2", {}});
    EXPECT_EQ(nextRequest(), "first");
    EXPECT_EQ(nextRequest(), "second");

    tip.run("for (const twice of [1, 2]) external.DispatchFun('', 'onReady', '')");
    EXPECT_EQ(nextRequest(), "second");
    early->callAI({"explain", "third", "3", {}});
    EXPECT_EQ(tip.call("onReady"), kSuccess);
    EXPECT_EQ(nextRequest(), "third");
    EXPECT_THAT(tip.pushNames(), IsEmpty());
}

TEST_F(DialogBridge, TheUserIsAskedBeforeALongSelectionIsCut)
{
    page().call("getDocInfo", R"({"textLimit":4})");
    const auto sent = [this] {
        panel().CallAi("explain");
        return page().waitForPush("callAI")["data"]["contents"];
    };
    {
        const test::MessageAnswerer user(QMessageBox::No, true);
        select(L"a\r\n😀b");
        EXPECT_EQ(sent(), "a\n😀b");
        select(L"a\r\n😀bc");
        panel().WakeAI();
        EXPECT_EQ(page().waitForPush("wakeAI")["data"]["contents"], "a\r\n😀");
        EXPECT_THAT(user.texts(), IsEmpty());

        panel().CallAi("explain");
        EXPECT_THAT(user.texts(), ElementsAre("The selected text is too long. Continue with its first 4 characters?"));
        EXPECT_THAT(page().pushNames(), IsEmpty());
    }
    for (const bool dontAskAgain : {false, true}) {
        const test::MessageAnswerer user(QMessageBox::Yes, dontAskAgain);
        EXPECT_EQ(sent(), "a\n😀b");
        EXPECT_EQ(sent(), "a\n😀b");
        EXPECT_EQ(user.texts().size(), dontAskAgain ? 1U : 2U);
    }
}

TEST_F(DialogBridge, ThePageHasTheUserAskedAboutPastedText)
{
    entries().answer<HostMessageBoxShow>(sdk::MessageAnswer::Yes);
    EXPECT_EQ(page().call("onPasteExceedLimitConfirm"), kYes);
    entries().answer<HostMessageBoxShow>(sdk::MessageAnswer::No);
    EXPECT_EQ(page().call("onPasteExceedLimitConfirm"), kNo);
    page().call("getDocInfo", R"({"textLimit":3000})");
    EXPECT_EQ(page().call("onPasteExceedLimitConfirm"), kYes);
}

TEST_F(DialogBridge, ThePageHasTheUserSignInOrOpenAFile)
{
    for (const int answer : {0, 1}) {
        entries().answer<LoginExtOpenSignInDlg>(answer);
        EXPECT_EQ(page().call("toLogin"), answer ? kSuccess : kFailure);
    }

    test::inNextDialog([](QFileDialog&) {});
    EXPECT_EQ(QString::fromStdString(dialog().openDocFromChatWithDoc()), kNo);
    const QString path = test::PdfBuilder().pages(2).write(scratchPath("picked.pdf"));
    test::inNextDialog([&path](QFileDialog& files) { test::enter(files, path); });
    EXPECT_EQ(QString::fromStdString(dialog().openDocFromChatWithDoc()), kYes);
    EXPECT_EQ(page().waitForPush("changeDoc")["data"]["id"], path);
}

TEST_F(DialogBridge, SwitchingDocumentsDoesNotReadTheirFiles)
{
    devhost::Document* first = editor().activeDocument();
    open(test::PdfBuilder().pages(1));
    const test::CallLog log(entries());
    editor().activate(first);
    EXPECT_THAT(log.calls("HostFile"), IsEmpty());
    EXPECT_THAT(log.calls("HostDocumentGetParser"), IsEmpty());
}

TEST_F(DialogBridge, ATipClosesItselfAndOpensThePane)
{
    taskPanes().showPane("AiAssistant", false);
    showTip().call("popupTipOnOk");
    EXPECT_FALSE(assistantModule()->usableDialog());
    EXPECT_EQ(taskPanes().shownPane(), "AiAssistant");
}

TEST_F(DialogBridge, ADialogOutlastsTheCallDuringWhichItIsReplaced)
{
    test::WebPage tip = showTip();
    const QPointer<CAiAsstDlg> old = assistantModule()->GetAiDialog();
    entries().replace<HostMessageBoxShow>([&old](const auto&...) {
        old->close();
        assistantModule()->ShowAiDialog(CAiAsstDlg::kSelectionTip, true, true);
        test::flushEvents();
        EXPECT_TRUE(old);
        return sdk::MessageAnswer::Yes;
    });
    tip.run("external.DispatchFunAsync('', 'onPasteExceedLimitConfirm', '', 'alert')");
    EXPECT_TRUE(test::waitUntil([&old] { return !old; }));
    EXPECT_EQ(assistantModule()->usableDialog()->GetUrlType(), CAiAsstDlg::kSelectionTip);
}

TEST_F(DialogBridge, TheDocumentAndThePluginMayGoWhileTheUserIsAsked)
{
    std::function<void()> meanwhile = [this] { editor().close(editor().activeDocument()); };
    entries().replace<HostMessageBoxShow>([&meanwhile](const auto&...) {
        meanwhile();
        test::flushEvents();
        return sdk::MessageAnswer::Yes;
    });
    page().call("getDocInfo", R"({"textLimit":1})");
    select(L"too long");
    panel().CallAi("explain");
    page().waitForPush("closeDoc");
    EXPECT_FALSE(page().pushNames().contains("callAI"));

    meanwhile = [this] { host().unloadPlugin(); };
    const QPointer<QWidget> content = pane();
    page().run("external.DispatchFunAsync('', 'onPasteExceedLimitConfirm', '', 'alert')");
    EXPECT_TRUE(test::waitUntil([&content] { return !content; }));
}

TEST_F(DialogBridge, UpgradingOpensTheStore)
{
    test::Browser browser;
    EXPECT_EQ(page().call("userPlanUpgrade"), "");
    EXPECT_THAT(browser.opened, ElementsAre(QUrl(build_settings::kStoreUrl)));
}

} // namespace
