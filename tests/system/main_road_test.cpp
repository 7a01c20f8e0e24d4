/*
 * Follows a user's way through the assistant: from the first start, over signing in, to a summary,
 * then through the events of the editor and a restart. What the user does goes through the desktop
 * or the editor, and what the page is told is read from its recorded pushes. waitForPush takes the
 * oldest push of a name, so the expectations have to stand in the order of the events.
 */
#include "tests/support/files.h"
#include "tests/support/running_plugin.h"
#include "tests/support/user.h"

#include <QDialog>
#include <QJsonObject>
#include <QTimer>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// As after a fresh installation: nobody is signed in, and the service shows its own page.
using NewUser = test::HostTest;

TEST_F(NewUser, SelectsTextAndHasItSummarized)
{
    const devhost::MainWindow& window = test::openWindow(desktop());
    host().startPlugin(devhost::Plugin::loadLibrary(host().pluginPath()));
    // Checked right after the start, before events run; the button may come only once the check
    // has been answered.
    EXPECT_FALSE(window.ribbon().findAction("Ribbon_Action_AI")) << "Not before the client check";
    ASSERT_TRUE(test::waitUntil([&] { return window.ribbon().findAction("Ribbon_Action_AI"); }));

    open(test::PdfBuilder().page({"The tide comes in twice a day."}).page({"It goes out again."}), "tides.pdf");
    ASSERT_TRUE(test::dragOver(desktop(), L"twice a day"));
    EXPECT_THAT(test::floatButtons(desktop()), ElementsAre("AI_FloatBar_AIAssistant", "AI_FloatBar_Summarize",
                                                           "AI_FloatBar_EnhanceWriting", "AI_FloatBar_More"));

    // Has to be queued before the press: the sign-in dialog is modal and runs its own event loop,
    // in which this timer fires and accepts it. After the press it would be too late.
    QTimer::singleShot(0, [] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->accept(); });
    ASSERT_TRUE(test::press(desktop(), "AI_FloatBar_Summarize"));
    EXPECT_TRUE(host().login().isSignedIn());
    ASSERT_EQ(window.taskPanes().shownPane(), "AiAssistant");

    test::WebPage page(window.taskPanes().paneWidget("AiAssistant"));
    const QJsonValue request = page.waitForPush("callAI")["data"];
    EXPECT_EQ(request["type"], "summarize_text");
    EXPECT_EQ(request["contents"], "twice a day");

    // The page answers with what it has read of the document.
    page.waitUntil("document.querySelector('.answer')?.offsetWidth");
    // Seven words on the first page and four on the second make 11.
    EXPECT_THAT(page.text(".answer").toStdString(), HasSubstr("tides.pdf has 2 pages and 11 words"));
}

using OpenAssistant = test::AssistantTest;

TEST_F(OpenAssistant, FollowsTheEditor)
{
    devhost::Document* first = editor().activeDocument();
    devhost::Document* second = open(test::PdfBuilder().page({"Something to select"}), "second.pdf");
    EXPECT_EQ(page().waitForPush("changeDoc")["data"]["fileName"], "second.pdf");

    ASSERT_TRUE(test::dragOver(desktop(), L"to select"));
    EXPECT_EQ(page().waitForPush("wakeAI")["data"]["contents"], "to select");

    desktop().setDarkSkin(true);
    EXPECT_EQ(page().waitForPush("setMode")["data"]["isBlack"], true);

    editor().close(second);
    EXPECT_EQ(page().waitForPush("closeDoc")["data"], scratchPath("second.pdf"));
    // The fixture's document, which has three pages, is active again once the second one is
    // closed.
    EXPECT_EQ(page().waitForPush("changeDoc")["data"]["pageCount"], 3);
    editor().close(first);
    // With no document left, the push comes without any "data" member.
    EXPECT_EQ(page().waitForPush("changeDoc"), QJsonObject({{"name", "changeDoc"}}));

    host().login().signOut();
    EXPECT_EQ(page().waitForPush("updateUser")["data"], QJsonObject({{"eventType", "logout"}, {"token", ""}}));
    EXPECT_EQ(taskPanes().shownPane(), "");
    host().login().signIn();
    EXPECT_EQ(page().waitForPush("updateUser")["data"]["token"], host().login().token());
    // Signing out hid the pane, and signing in again must not bring it back by itself.
    EXPECT_EQ(taskPanes().shownPane(), "");
}

TEST_F(OpenAssistant, KeepsItsStorageFromOneRunToTheNextAndLeavesNoFiles)
{
    const QString leftOver = facts().temporaryFolder + "/AIAssistant/FAI123/copy.pdf";
    // A file that this run did not create, planted where the plug-in keeps its copies, to see it
    // cleared away on unloading.
    test::writeFile(leftOver, "%PDF");
    // The doubled backslash leaves "\n" for the script to read, so the stored value holds a real
    // line break, as expected below.
    page().run("localStorage.setItem('history', 'a \"quoted\"\\nline')");

    host().unloadPlugin();
    test::flushEvents();
    EXPECT_EQ(taskPanes().shownPane(), "");
    EXPECT_FALSE(QFile::exists(leftOver));

    startPlugin();
    EXPECT_EQ(openAssistant().run("localStorage.getItem('history')"), "a \"quoted\"\nline");
}

} // namespace
