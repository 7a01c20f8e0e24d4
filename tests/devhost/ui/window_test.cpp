/*
 * Checks the host's windows from both sides: what the user does with buttons, dialogs and the
 * window itself, and what a plug-in sees through the Host entry points. The fixture supplies the
 * host, its desktop and its editor. Calls that ask the user something return only once they are
 * answered, so whatever answers is set up before the call. Layout, painting and activation go
 * through the event loop, which is why tests flush events or wait before they look.
 */
#include "devhost/sample.h"
#include "devhost/ui/nav_panels.h"
#include "devhost/ui/page_canvas.h"
#include "sdk/entries/app.h"
#include "sdk/entries/message_box.h"
#include "sdk/entries/panels.h"
#include "sdk/entries/skin.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/test_host.h"
#include "tests/support/user.h"

#include <QApplication>
#include <QInputDialog>
#include <QScrollBar>
#include <QTimer>

namespace {

using devhost::Document;
using devhost::MainWindow;
using test::PdfBuilder;
using testing::ElementsAre;
using Window = test::HostTest;

TEST_F(Window, EachWindowHasItsOwnActiveDocument)
{
    MainWindow& first = test::openWindow(desktop());
    Document* a = open(PdfBuilder().page(), "a.pdf");
    MainWindow& second = test::openWindow(desktop());
    EXPECT_EQ(HostAppGetMainFrame(), &second);
    // The second window has no document yet, and the one in the first window must not stand in for
    // it.
    EXPECT_EQ(HostAppGetActiveDocument(), nullptr);
    Document* b = open(PdfBuilder().page(), "b.pdf");

    first.activateWindow();
    // The window system activates a window in its own time, so the test waits for it instead of
    // looking at once.
    ASSERT_TRUE(test::waitUntil([&] { return HostAppGetMainFrame() == &first; }));
    EXPECT_EQ(HostAppGetActiveDocument(), a);

    // Closing the active window closes its document as well and hands over to the window that is
    // left: of two documents, one remains.
    EXPECT_TRUE(first.close());
    EXPECT_EQ(HostAppGetMainFrame(), &second);
    EXPECT_EQ(HostAppGetActiveDocument(), b);
    EXPECT_EQ(HostAppCountDocuments(), 1);
}

TEST_F(Window, ClosingAsksBeforeChangesAreLost)
{
    Document* document = open(PdfBuilder().pages(2));
    const QString path = document->path();
    ASSERT_TRUE(editor().deletePages(*document, {0}));
    {
        // The scope ends this answerer before the next one is made, so that Cancel and Save never
        // compete for the same question.
        const test::MessageAnswerer user(QMessageBox::Cancel);
        EXPECT_FALSE(desktop().currentWindow().close());
        EXPECT_EQ(HostAppGetActiveDocument(), document);
    }
    const test::MessageAnswerer user(QMessageBox::Save);
    EXPECT_TRUE(desktop().currentWindow().close());
    // Index 0 is the first page, so of the two pages only the second is left in the file that Save
    // wrote.
    EXPECT_EQ(test::pdfPageTexts(path), QStringList("Page 2"));
}

TEST_F(Window, ALockedFileAsksForItsPasswordUntilItIsRight)
{
    MainWindow& window = test::openWindow(desktop());
    const QString path = PdfBuilder().page().encrypt("secret").write(scratchPath("locked.pdf"));
    QStringList guesses;
    QTimer user;
    // openFile() does not return while its dialog waits, so a timer plays the user from within the
    // dialog's event loop. A tick that finds no dialog does nothing.
    QObject::connect(&user, &QTimer::timeout, [&guesses] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // An empty list is the user giving up. With one wrong guess the dialog takes it, asks
        // again and is then rejected, so openFile() returns false.
        if (guesses.isEmpty())
            return dialog->reject();
        dialog->setTextValue(guesses.takeFirst());
        dialog->accept();
    });
    user.start(1);

    guesses = QStringList{"wrong"};
    EXPECT_FALSE(window.openFile(path));
    // The dialog comes twice: the first guess leaves the file locked, the second opens it. The
    // failed attempt before must leave nothing behind, so the count below is 1.
    guesses = QStringList{"wrong", "secret"};
    EXPECT_TRUE(window.openFile(path));
    EXPECT_EQ(HostAppCountDocuments(), 1);
}

TEST_F(Window, ChangingTheSkinMovesNothing)
{
    const MainWindow& window = test::openWindow(desktop());
    const QSize before = window.ribbon().size();
    desktop().setDarkSkin(true);
    // Without this a layout that the new skin had asked for would still be pending, and the sizes
    // would agree for the wrong reason.
    test::flushEvents();
    EXPECT_EQ(window.ribbon().size(), before);
}

TEST_F(Window, StatesAndTheFilePageAreReported)
{
    MainWindow& window = test::openWindow(desktop());
    // The callbacks cannot capture, so they reach the list as a static. It outlives the test,
    // hence the clear() before use.
    static std::vector<std::string> heard;
    heard.clear();
    _zk_appevent_callbacks_ events;
    events.OnWindowStateChanged = [](void*, _ZK_WindowState_ state) { heard.push_back(std::to_string(state)); };
    events.OnEnterFullScreen = [](void*) { heard.emplace_back("enter"); };
    events.OnExitFullScreen = [](void*) { heard.emplace_back("exit"); };
    events.OnShowRibbonFilePage = [](void*) { heard.emplace_back("file"); };
    events.OnCloseRibbonFilePage = [](void*) { heard.emplace_back("back"); };
    HostAppRegisterAppEventHandler(&events);

    // The way back to normal is reported by what it comes from: minimizing and restoring give 1
    // and 16, maximizing and restoring 2 and 8. Full screen gives 4 and 32, each after its own
    // enter or exit call.
    for (const Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowNoState, Qt::WindowMaximized, Qt::WindowNoState})
        window.setWindowState(state);
    EXPECT_TRUE(test::press(desktop(), "Ribbon_Action_FullScreen"));
    EXPECT_TRUE(test::press(desktop(), "Ribbon_Action_FullScreen"));
    window.ribbon().setFilePageShown(true);
    // Choosing an ordinary page is what closes the file page and gives the last event.
    window.ribbon().selectPage("Ribbon_Page_View");
    EXPECT_THAT(heard, ElementsAre("1", "16", "2", "8", "enter", "4", "exit", "32", "file", "back"));
    // The event record is local to this test, so the plug-in is unloaded while the record still
    // exists.
    host().unloadPlugin();
}

TEST_F(Window, ThePageInSightIsDrawnAndBecomesTheCurrentOne)
{
    // Page indexes start at 0: the plain pages take 0 to 998, and the page with the rectangle is
    // 999, the last one. That is why there is no next page to go to below.
    Document* document = open(PdfBuilder().pages(999).page().rectangle({100, 100, 200, 200}));
    const devhost::PageCanvas& canvas = devhost::DocumentWindow::of(document)->canvas();
    test::flushEvents();
    canvas.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(document->view()->currentPage(), 999);
    EXPECT_FALSE(test::press(desktop(), "Ribbon_Action_NextPage"));

    for (const char* action : {"ZoomOut", "TwoColumns", "PPOAction"}) {
        SCOPED_TRACE(action);
        EXPECT_TRUE(test::press(desktop(), QString("Ribbon_Action_") + action));
        test::flushEvents();
        const QImage picture = canvas.viewport()->grab().toImage();
        // Each action may move or scale the page, so the point is worked out anew from page
        // coordinates. The middle is used because the edges may be blended with what surrounds
        // them.
        EXPECT_EQ(picture.pixelColor(canvas.toViewport(999, {100, 100, 300, 300}).center().toPoint()),
                  QColor(Qt::blue));
        EXPECT_EQ(document->view()->currentPage(), 999);
    }
}

TEST_F(Window, MessageBoxesGiveTheAnswerAndTheCheckBox)
{
    sdk::MessageCheckBox checkBox;
    checkBox.label = L"Never again";
    // The second argument has the user tick the check box too; the host must write that back into
    // the caller's struct.
    const test::MessageAnswerer user(QMessageBox::Yes, true);
    EXPECT_EQ(
        HostMessageBoxShow(L"Go on?", sdk::MessageButtons::YesNo, sdk::MessageIcon::Question, L"", &checkBox, nullptr),
        sdk::MessageAnswer::Yes);
    EXPECT_TRUE(checkBox.checked);
    EXPECT_THAT(user.texts(), ElementsAre("Go on?"));
}

TEST_F(Window, TheAccountButtonOfEveryWindowFollowsTheLogin)
{
    // The pointer is kept through the sign-in, a second window and the sign-out, so the host has
    // to change the text of this same action.
    const QAction* first = test::openWindow(desktop()).ribbon().findAction("Ribbon_Action_Account");
    host().login().signIn();
    EXPECT_EQ(first->text(), "Sign out");

    test::openWindow(desktop());
    // This press goes to the second window and, as the user is signed in, signs out. The first
    // window's button must follow though nobody pressed it.
    EXPECT_TRUE(test::press(desktop(), "Ribbon_Action_Account"));
    EXPECT_FALSE(host().login().isSignedIn());
    EXPECT_EQ(first->text(), "Sign in");
}

TEST_F(Window, ColoursAndIconsFollowTheSkin)
{
    test::openWindow(desktop());
    // Each icon is kept with its picture in the light skin. The icons are not fetched again after
    // the change, so the pictures can differ only if an icon the plug-in already holds draws
    // itself for the current skin.
    std::vector<std::pair<QIcon, QImage>> icons;
    for (const wchar_t* name :
         {L"AI_ai assistant_16", L"AI_Explain_16", L"AI_Fix spelling & grammar_16", L"AI_more_16", L"AI_Summarize_16",
          L"AI_Translate_16", L"AI_Write_16", L"Menuball_Support Center_24", L"pin", L"pin_cancel"}) {
        QIcon icon;
        HostSkinImageGetIcon(&icon, name, 16, 16, 0, -1);
        icons.emplace_back(icon, icon.pixmap(16).toImage());
    }
    // Lightness runs from 0 to 255, so above 200 is a light colour and below 60 a dark one.
    EXPECT_GT(HostSkinColorGet("Hover_BG").lightness(), 200);

    EXPECT_TRUE(test::press(desktop(), "Ribbon_Action_DarkSkin"));
    EXPECT_TRUE(HostAppIsDarkSkin());
    EXPECT_LT(HostSkinColorGet("Background").lightness(), 60);
    for (const auto& [icon, light] : icons)
        EXPECT_NE(icon.pixmap(16).toImage(), light);
}

TEST_F(Window, OneNavigationPanelIsOpenAtATime)
{
    Document* document = open(PdfBuilder().page());
    devhost::NavPanels& panels = devhost::DocumentWindow::of(document)->navPanels();
    auto* second = new QWidget;
    panels.add("First", "First", {}, new QWidget);
    panels.add("Second", "Second", {}, second);

    _t_ZK_NavPanelMgr* manager = HostNavPanelGetManager(HostDocumentGetDocWindow(document));
    // Second replaces First, and the unknown name must leave Second open.
    for (const char* name : {"First", "Second", "Unknown"})
        HostNavPanelShow(manager, name, true);
    // First is closed already, so this must change nothing; only hiding the panel that is open
    // closes it.
    HostNavPanelShow(manager, "First", false);
    EXPECT_TRUE(second->isVisible());
    HostNavPanelShow(manager, "Second", false);
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(panels.shownPanel(), "");
}

TEST_F(Window, TheSampleIsASoundPdfWhoseTextReadsBack)
{
    const QString path = scratchPath("sample.pdf");
    devhost::writeSample(path);
    EXPECT_EQ(test::pdfProblems(path), "");
    Document* sample = editor().open(path);
    ASSERT_EQ(sample->pageCount(), 3);
    // It is not enough that the words are drawn: they must be found in the text that the editor
    // reads from the page.
    EXPECT_TRUE(sample->selection()->selectFirst(L"That small difference"));
}

} // namespace
