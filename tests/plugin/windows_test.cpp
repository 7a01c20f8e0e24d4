/*
 * Tests the floating tip and the assistant's panes as windows: when a tip is offered, when it
 * hides, where it sits, and what becomes of both when the host opens, closes or destroys windows
 * around them. Most steps play the host's part, by sending its events or by changing documents and
 * windows, and then look at what the module shows. The plug-in is started once by the fixture, so
 * tips that were seen and dialogs that were made carry over from step to step within a test.
 */
#include "tests/support/chat_workers.h"
#include "tests/support/linked_plugin.h"

#include <QApplication>
#include <QShortcutEvent>
#include <QTest>
#include <QWebEngineView>

namespace {

using devhost::AppEvents;
using devhost::DocumentEvents;

class Windows : public test::LinkedPluginTest
{
protected:
    Windows() { startPlugin(); }

    devhost::Document* openAnother() { return open(test::PdfBuilder().pages(1), QString("%1.pdf").arg(++m_count)); }

    static CAiAsstDlg* showTip()
    {
        module().ShowAiDialog(CAiAsstDlg::kFirstUseTip, true, true);
        return module().GetAiDialog();
    }

    void reportState(_ZK_WindowState_ state) { editor().events().notify(&AppEvents::OnWindowStateChanged, state); }

private:
    int m_count = 0;
};

TEST_F(Windows, EachTipIsOfferedOnceToAUserWhoIsSignedIn)
{
    forgetTipsWereSeen();
    host().login().signOut();
    // Opening and selecting while signed out must not use up a tip: the first one is still offered
    // after the sign-in below.
    openAnother();
    ASSERT_TRUE(test::dragOver(desktop(), L"Page"));
    EXPECT_FALSE(module().GetAiDialog());

    host().login().signIn();
    for (const char* occasion : {"the first document", "the next one, while the tip is still there"}) {
        openAnother();
        ASSERT_TRUE(module().usableDialog()) << occasion;
        EXPECT_TRUE(module().GetAiDialog()->isVisible()) << occasion;
        EXPECT_EQ(module().GetAiDialog()->GetUrlType(), CAiAsstDlg::kFirstUseTip) << occasion;
    }

    module().GetAiDialog()->close();
    openAnother();
    EXPECT_EQ(module().GetAiDialog()->GetUrlType(), CAiAsstDlg::kCommonOpenTip);
    // A selection changes the kind of the tip that is already there, without it being closed in
    // between.
    ASSERT_TRUE(test::dragOver(desktop(), L"Page"));
    EXPECT_EQ(module().GetAiDialog()->GetUrlType(), CAiAsstDlg::kSelectionTip);

    module().GetAiDialog()->close();
    openAnother();
    ASSERT_TRUE(test::dragOver(desktop(), L"Page"));
    // Each of the three kinds has been seen by now, so neither the document nor the selection
    // brings one back.
    EXPECT_FALSE(module().usableDialog());
}

TEST_F(Windows, NoTipIsOfferedBesideTheAssistantsPane)
{
    forgetTipsWereSeen();
    ASSERT_TRUE(test::press(desktop(), "Ribbon_Action_AI"));
    openAnother();
    ASSERT_TRUE(test::dragOver(desktop(), L"Page"));
    EXPECT_FALSE(module().GetAiDialog());
}

TEST_F(Windows, OnlyARequestThatMayCreateMakesTheFloatingDialog)
{
    module().ShowAiDialog(CAiAsstDlg::kKeepKind, true, false);
    EXPECT_FALSE(module().GetAiDialog());

    const QPointer<CAiAsstDlg> tip = showTip();
    // Neither hides the visible tip nor changes its kind.
    module().ShowAiDialog(CAiAsstDlg::kCommonOpenTip, false, true);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->GetUrlType(), CAiAsstDlg::kFirstUseTip);

    tip->close();
    // A closed tip still exists, hidden, and a request that may not create doesn't bring it back.
    // The next one that may create makes a new dialog, and the QPointer turns null because the old
    // one is destroyed.
    module().ShowAiDialog(CAiAsstDlg::kKeepKind, true, false);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_TRUE(showTip()->isVisible());
    EXPECT_FALSE(tip);
}

TEST_F(Windows, TheTipStepsAsideWhileNoDocumentIsInView)
{
    devhost::Document* document = openAnother();
    const CAiAsstDlg* tip = showTip();
    const devhost::Events& events = editor().events();
    // The steps build on each other and can't be reordered. A reason to hide ends only with its
    // own counterpart: restoring the window doesn't help while the file page is open. Leaving full
    // screen takes the event and then the state, so the state reported before the event has no
    // effect, and the tip returns with the second report.
    const std::tuple<const char*, std::function<void()>, bool> steps[] = {
        {"minimized", [&] { reportState(kWindowMinimized); }, false},
        {"restored", [&] { reportState(kWindowRestored); }, true},
        {"file page", [&] { events.notify(&AppEvents::OnShowRibbonFilePage); }, false},
        {"restored without being minimized", [&] { reportState(kWindowRestored); }, false},
        {"file page closed", [&] { events.notify(&AppEvents::OnCloseRibbonFilePage); }, true},
        {"full screen", [&] { events.notify(&AppEvents::OnEnterFullScreen); }, false},
        {"state without its event", [&] { reportState(kWindowLeftFullScreen); }, false},
        {"event without its state", [&] { events.notify(&AppEvents::OnExitFullScreen); }, false},
        {"full screen left", [&] { reportState(kWindowLeftFullScreen); }, true},
        {"deactivated", [&] { editor().activate(nullptr); }, false},
        {"activated", [&] { editor().activate(document); }, true},
        {"closed", [&] { editor().close(document); }, false},
        {"minimized without a document", [&] { reportState(kWindowMinimized); }, false},
        {"restored without a document", [&] { reportState(kWindowRestored); }, false},
    };
    for (const auto& [name, step, visible] : steps) {
        step();
        EXPECT_EQ(tip->isVisible(), visible) << name;
    }

    // Shows the dialog again with no document open, so that the event below has something to hide.
    showTip();
    entries().answer<HostAppEntry27>(0);
    events.notify(&DocumentEvents::OnOtherDocActivate);
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(Windows, TheTipKeepsToTheCornerOfTheMainWindow)
{
    QWidget& window = desktop().currentWindow();
    const CAiAsstDlg* tip = showTip();
    // The distance between the two lower right corners. If the window's is at 800, 600 and the
    // tip's at 780, 580, the gap is 20, 20; once the window has grown by 70, 30, the tip's has to
    // be at 850, 610.
    const auto gap = [&] { return window.geometry().bottomRight() - tip->geometry().bottomRight(); };
    const QPoint margins = gap();

    window.resize(window.size() + QSize(70, 30));
    EXPECT_EQ(gap(), margins);
    for (const _ZK_WindowState_ state : {kWindowMaximized, kWindowNormal}) {
        window.move(window.pos() + QPoint(20, 20));
        // The position is compared only after a state was reported, not after the move alone.
        reportState(state);
        EXPECT_EQ(gap(), margins) << state;
    }
}

TEST_F(Windows, EachMainWindowHasItsOwnPanesAndAllHearOfASignIn)
{
    test::WebPage first = openAssistant();
    QWidget* firstPane = pane();
    test::openWindow(desktop());
    // The panel asked for is that of the current window, and the new one has none yet, although
    // the first window's is still open.
    EXPECT_FALSE(module().GetAiPanel());
    test::WebPage second = openAssistant();
    test::openWindow(desktop());
    ASSERT_TRUE(test::press(desktop(), "AIBall_SupportCenter"));
    EXPECT_EQ(taskPanes().shownPane(), "SupportCenter");

    host().login().signIn();
    EXPECT_EQ(first.waitForPush("updateUser")["data"]["eventType"], "login");
    EXPECT_EQ(second.waitForPush("updateUser")["data"]["eventType"], "login");

    // Given an assistant's pane, the module answers that same pane, even if another window is
    // current; the support center's isn't one.
    EXPECT_EQ(module().GetAiDialog(firstPane), firstPane);
    EXPECT_FALSE(module().GetAiDialog(pane("SupportCenter")));
}

TEST_F(Windows, ADocumentClosedFromAnotherWindowEndsItsTranslation)
{
    devhost::Document* document = openAnother();
    test::WebPage page = openAssistant();
    page.call("translateDoc", R"({"translate_id":"job","lang":"fr","pageRange":"1"})");
    // Waits until the translation is under way, so that there are temporary files to be removed.
    page.waitForPush("translateBatch");
    EXPECT_FALSE(test::temporaryFiles(*this).isEmpty());

    test::openWindow(desktop());
    editor().close(document);
    // Checked without waiting: the files must be gone by the time close() returns.
    EXPECT_THAT(test::temporaryFiles(*this), testing::IsEmpty());
}

TEST_F(Windows, TheHostMayDestroyTheirParentsFirst)
{
    openAssistant();
    // Deleted from outside, as a host does with the children of a window. The module has to forget
    // both, or the document, the skin and the new pane below would reach for destroyed widgets.
    delete showTip();
    delete pane();

    openAnother();
    desktop().setDarkSkin(true);
    EXPECT_EQ(openAssistant().callJson("getUser")["ret"], 0);
}

/// Counts the shortcuts that reach an action, and keeps them from triggering it.
class ShortcutCatcher : public QObject
{
public:
    explicit ShortcutCatcher(QObject* action) { action->installEventFilter(this); }

    int caught = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        // An ambiguous shortcut, where several actions claim the same keys, isn't counted, but it
        // is swallowed like the others.
        caught += static_cast<QShortcutEvent*>(event)->isAmbiguous() ? 0 : 1;
        return true;
    }
};

TEST_F(Windows, CtrlQQuitsFromEveryWindowTheAssistantsToo)
{
    devhost::MainWindow& first = desktop().currentWindow();
    test::openWindow(desktop());
    test::WebPage pane = openAssistant();
    test::WebPage tip(showTip());
    tip.waitUntilLoaded();
    QAction* quit = desktop().findChild<QAction*>("Ribbon_Action_File_Quit");
    ASSERT_TRUE(quit);
    const ShortcutCatcher catcher(quit);

    // A web view passes the keyboard focus on to its focus proxy, so the keys have to be sent
    // there and not to the view.
    for (QWidget* widget :
         {static_cast<QWidget*>(&first), pane.engine()->view()->focusProxy(), tip.engine()->view()->focusProxy()}) {
        widget->activateWindow();
        widget->setFocus();
        // Activation may take effect later, and the key must not be pressed before the focus has
        // arrived.
        ASSERT_TRUE(test::waitUntil([&] { return QApplication::focusWidget() == widget; }));
        QTest::keyClick(widget, Qt::Key_Q, Qt::ControlModifier);
    }
    EXPECT_EQ(catcher.caught, 3);
}

} // namespace
