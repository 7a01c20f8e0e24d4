/*
 * Drives dialogs built from a two-button form through closing, modal running, embedding, focus,
 * painting, window flags and cursors. A scripted subclass counts its initializations and lets a
 * test pick what the close filter answers, or make it throw. A form helper owns that dialog and
 * hands out both sides of it, the toolkit object and the Qt window. Tests usually act on one side,
 * say with QDialog::accept or a key click, and check the effect on the other. The two sides can be
 * destroyed separately, and several tests depend on that order.
 */
#include "tests/support/pictures.h"
#include "tests/support/qt.h"
#include "tests/toolkit/core/probe.h"
#include "tests/toolkit/support/form.h"
#include "tests/toolkit/support/signal_log.h"
#include "tests/toolkit/support/toolkit_state.h"
#include "toolkit/controls/buttons/check_box.h"
#include "toolkit/core/dialog/dialog_impl.h"
#include "toolkit/core/events.h"

#include <QApplication>
#include <QLayout>
#include <QPushButton>
#include <QTimer>

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

namespace VUVUre {
namespace {

using test::widgetXml;
using testing::ElementsAre;

class ScriptedDialog : public Dialog
{
public:
    using Dialog::Dialog;

    // The incremented count is nonzero, so this reports success, and tests read the count to see
    // how often initialization ran.
    bool InitializeControls() override { return ++initializations; }
    int FilterDone(int result) override
    {
        // This comes before the lookup, so scripted answers have no effect while it is set.
        if (throws)
            throw std::runtime_error("cannot save");
        // Unlisted results pass through: with {Accepted: 5}, 1 becomes 5 and 0 stays 0. Calling
        // count() first keeps operator[] from inserting a 0, which would turn an unlisted result
        // into Rejected.
        return answers.count(result) ? answers[result] : result;
    }

    int initializations = 0;
    std::map<int, int> answers;
    bool throws = false;
};

/// A ScriptedDialog with the push buttons "one" and "two".
struct Scripted : test::Form {
    // The FormFile temporary ends with this initializer, so its path serves the dialog's
    // constructor and must not be relied on later.
    explicit Scripted(QWidget* parent = nullptr, unsigned long flags = 0)
        : Form(std::make_unique<ScriptedDialog>(test::FormFile(xml()).path(), parent, flags))
    {}

    static QString xml()
    {
        const QString button = test::Probe<QPushButton>::registerAs("TestUntypedButton");
        return test::formXml(test::columnXml({widgetXml(button, "one"), widgetXml(button, "two")}));
    }

    // The cast holds because the constructor passes a ScriptedDialog and nothing else. Being
    // const, it lets a const Scripted still be driven.
    ScriptedDialog* operator->() const { return static_cast<ScriptedDialog*>(&dialog()); }
    QDialog* qDialog() const { return static_cast<QDialog*>(window()); }
};

TEST(Dialog, RunsModallyOnceAndAnswersTheFilteredResult)
{
    const Scripted dialog;
    dialog->answers = {{Dialog::Accepted, 5}};
    // The timer can fire only once DoModal runs an event loop, so the accept arrives while the
    // dialog is modal. Accepted then goes through FilterDone and comes out as 5.
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), dialog.window());
        dialog.qDialog()->accept();
    });

    EXPECT_EQ(dialog->DoModal(), 5);
    EXPECT_EQ(dialog->GetWndPtr(), nullptr);
    // The first run has used up the window, so a second one answers 0 and does not initialize the
    // controls again.
    EXPECT_EQ(dialog->DoModal(), 0);
    EXPECT_EQ(dialog->initializations, 1);
}

TEST(Dialog, FilterDoneCanVetoEveryWayOfClosingButReject)
{
    Scripted dialog;
    // Done(Rejected), Escape and close() all ask the filter about Rejected, so this one entry
    // vetoes the three of them.
    dialog->answers = {{Dialog::Rejected, Dialog::kKeepOpen}};
    dialog.show();

    dialog->Done(Dialog::Rejected);
    QTest::keyClick(dialog.widget("one"), Qt::Key_Escape);
    EXPECT_FALSE(dialog.window()->close());
    EXPECT_TRUE(dialog->IsVisible());

    // QDialog::reject() closes in spite of the same veto. The window may go only after further
    // events are processed, hence the wait.
    dialog.qDialog()->reject();
    EXPECT_TRUE(test::waitUntil([&] { return !dialog.window(); }));
}

TEST(Dialog, AThrowingFilterDoneKeepsItOpenAndReachesOnlyADirectCaller)
{
    Scripted dialog;
    dialog->throws = true;
    dialog.show();

    EXPECT_THROW(dialog->Done(Dialog::Accepted), std::runtime_error);
    // Here the call comes through Qt, which does not support exceptions passing through its event
    // handling, so the error has to stop before it. The dialog stays open as if the filter had
    // vetoed.
    EXPECT_NO_THROW(dialog.qDialog()->accept());
    EXPECT_NO_THROW(QTest::keyClick(dialog.window(), Qt::Key_Escape));
    EXPECT_FALSE(dialog.window()->close());
    EXPECT_TRUE(dialog->IsVisible());
}

TEST(Dialog, EscapeClosesOnlyAWindowWithACloseButton)
{
    for (const bool closable : {true, false}) {
        Scripted dialog(nullptr, closable ? 0 : Qt::Dialog | Qt::WindowTitleHint);
        dialog.show();
        QTest::keyClick(dialog.window(), Qt::Key_Escape);
        // Closable must end hidden and not closable must end visible, so the two values differ in
        // both rounds.
        EXPECT_NE(dialog->IsVisible(), closable);
    }
}

TEST(Dialog, CloseActsOnlyOnce)
{
    Scripted dialog;
    dialog->answers = {{Dialog::Rejected, Dialog::kKeepOpen}};
    dialog.show();
    auto& impl = static_cast<Dialog::impl&>(*dialog->GetBaseImpl());

    EXPECT_FALSE(impl.Close());
    dialog->answers.clear();
    // With the answers cleared the filter would let Rejected pass, and Close answers true. The
    // window is still visible afterwards, so a true answer does not mean that it was hidden.
    EXPECT_TRUE(impl.Close());
    EXPECT_TRUE(dialog->IsVisible());
}

TEST(Dialog, WithoutItsWindowOnlyDoneAndTheBaseOperationsThrow)
{
    Scripted dialog;
    // The toolkit object outlives its Qt window from here on. The setters below must then do
    // nothing, and the getters answer zero values.
    dialog.destroyWidgets();

    dialog->DoModeless(true);
    dialog->CreateTabWindow(nullptr, false);
    dialog->SetWindowTitle(L"Title");
    dialog->SetDefaultButton(nullptr);
    dialog->SetFocusToCtrl(dialog.control("one").get());
    dialog->Update();
    dialog->Repaint(Region());
    // DoModeless and CreateTabWindow gave up before InitializeControls.
    EXPECT_EQ(dialog->initializations, 0);
    EXPECT_EQ(dialog->GetBackgroundColor(), 0);
    EXPECT_EQ(dialog->ClientToScreen({1, 2}), Point());
    EXPECT_THROW(dialog->Show(true, true), AgnosticUIException);
    // The whole message is compared, with the path and number in it, so rewording the exception
    // breaks this test.
    EXPECT_THAT([&] { dialog->Done(Dialog::Accepted); }, testing::ThrowsMessage<AgnosticUIException>(testing::StrEq(
                                                             "../include/Qt/DialogImplQt: 649 \"Invalid Control!\"")));
}

TEST(Dialog, AWindowWhoseDialogIsDestroyedWhileModalStillCloses)
{
    Scripted dialog;
    // The veto would keep the window open if the filter were still asked. Once the dialog is
    // destroyed it must not be, and accept() ends the modal loop.
    dialog->answers = {{Dialog::Accepted, Dialog::kKeepOpen}};
    QObject::connect(dialog.qDialog(), &QDialog::finished, [] { ADD_FAILURE(); });
    QTimer::singleShot(0, [&] {
        // DoModal of this very object is still on the stack, so after its loop it must not touch
        // members. The resize checks that window events no longer reach the destroyed dialog.
        dialog.destroyDialog();
        dialog.window()->resize(300, 300);
        dialog.qDialog()->accept();
    });

    EXPECT_EQ(dialog->DoModal(), Dialog::Accepted);
}

TEST(Dialog, ComesBackWhereItWasHiddenAndReportsEachResize)
{
    Scripted dialog;
    dialog.show();
    test::SignalLog log;
    log.watch(dialog->OnResized, "resized");

    const QRect place(40, 60, 310, 220);
    dialog.window()->setGeometry(place);
    EXPECT_THAT(log.take(), ElementsAre("resized"));

    dialog->Show(false, false);
    // Moved while hidden, the window must still reappear at the place it had when it was hidden,
    // (40, 60) and not (5, 5).
    dialog.window()->move(5, 5);
    dialog->ShowButKeepHiddenChildren(true);
    EXPECT_EQ(dialog.window()->geometry(), place);
}

TEST(Dialog, ReturnPressesTheDefaultButtonUnlessThereIsToBeNone)
{
    Scripted dialog;
    std::vector<QString> clicks;
    for (const QString name : {"one", "two"})
        QObject::connect(dialog.widget<QPushButton>(name), &QPushButton::clicked,
                         [&, name] { clicks.push_back(name); });

    dialog->SetDefaultButton(nullptr);
    // QDialog makes an auto-default button its default by itself, so an explicit null has to win
    // over that. The first Return therefore clicks nothing.
    dialog.widget<QPushButton>("one")->setAutoDefault(true);
    dialog.show();
    QTest::keyClick(dialog.window(), Qt::Key_Return);
    dialog->SetDefaultButton(dialog.control("two").get());
    QTest::keyClick(dialog.window(), Qt::Key_Return);
    EXPECT_THAT(clicks, ElementsAre("two"));
}

TEST(Dialog, MovesAndReportsTheFocus)
{
    Scripted dialog;
    EXPECT_EQ(dialog->GetFocusedCtrlPtr(), nullptr);
    dialog.show();
    dialog->SetFocusToCtrl(dialog.control("two").get());
    EXPECT_EQ(dialog->GetFocusedCtrlPtr(), dialog.control("two"));
}

TEST(Dialog, PaintsItsBackgroundOpaque)
{
    const Scripted dialog;
    // The alpha byte 0x10 is replaced by 0xFF, both in the stored value and in the painted pixel.
    dialog->SetBackgroundColor(0x10336699);
    EXPECT_EQ(static_cast<QRgb>(dialog->GetBackgroundColor()), 0xFF336699);
    EXPECT_EQ(dialog.window()->grab().toImage().pixel(0, 0), 0xFF336699);
}

TEST(Dialog, TakesThePlaceOfAControlAndPassesRejectOutwards)
{
    Scripted outer;
    const Scripted inner;
    // The call without a placeholder comes first; the count of one below covers both calls, so
    // initialization is not repeated.
    inner->CreateTabWindowEx(nullptr, false);
    inner->CreateTabWindowEx(outer.control("one").get(), false);
    outer.show();

    EXPECT_EQ(inner->initializations, 1);
    // The inner window took index 0, where "one" was, and the widget of "one" is gone.
    EXPECT_EQ(outer.window()->layout()->indexOf(inner.window()), 0);
    EXPECT_TRUE(inner->IsVisible());
    EXPECT_EQ(outer.control("one")->GetPlatformWindow(), nullptr);

    inner.qDialog()->reject();
    EXPECT_FALSE(outer->IsVisible());
}

TEST(Dialog, LeavesAPlaceholderOutsideTheLayoutAlone)
{
    const Scripted outer;
    const Scripted inner;
    // This control is a child of the outer window but in no layout, so there is no place to take
    // over: the inner dialog stays a top-level window.
    CheckBox loose;
    loose.Create(outer.window());

    inner->CreateTabWindowEx(&loose, false);
    EXPECT_TRUE(inner.window()->isWindow());
    EXPECT_EQ(loose.GetPlatformWindow()->parentWidget(), outer.window());
}

TEST(Dialog, EmbeddedInAForeignWindowIgnoresRejectAndEscape)
{
    // Declared first so that it outlives the inner dialog, whose window becomes its child. It is a
    // plain QDialog, with no toolkit dialog to pass a reject on to.
    QDialog foreign;
    const Scripted inner;
    foreign.show();
    inner->CreateTabWindow(&foreign, false);

    inner.qDialog()->reject();
    QTest::keyClick(inner.window(), Qt::Key_Escape);
    EXPECT_EQ(inner.window()->window(), &foreign);
    EXPECT_TRUE(inner->IsVisible());
}

TEST(Dialog, AProcedureMayDestroyTheDialogWhenMovingItHidesIt)
{
    using Move = std::function<void(Dialog&, Scripted & host)>;
    const std::pair<const char*, Move> moves[] = {
        {"DoModeless0", [](Dialog& dialog, Scripted& host) { dialog.DoModeless(host.window(), true); }},
        {"CreateTabWindow", [](Dialog& dialog, Scripted& host) { dialog.CreateTabWindow(host.window(), false); }},
        {"CreateTabWindowEx",
         [](Dialog& dialog, Scripted& host) { dialog.CreateTabWindowEx(host.control("one").get(), false); }},
    };
    for (const auto& [name, move] : moves) {
        Scripted host;
        Scripted moved;
        moved.show();
        // Qt hides a visible widget when it gets a new parent, so this destroys the dialog in the
        // middle of the move. The move must then finish on the window alone.
        moved->SetEventProcedure([&moved](BaseGUIObject*, Event* event) {
            if (event->type == Event::Type::Hide)
                moved.destroyDialog();
            return false;
        });

        move(moved.dialog(), host);
        ASSERT_NE(moved.window(), nullptr) << name;
        EXPECT_EQ(moved.window()->parentWidget(), host.window()) << name;
    }
}

TEST(Dialog, StaysOnTopOnlyWithAParentAndWhileTheApplicationIsActive)
{
    QWidget parent;
    const Scripted orphan;
    const Scripted child(&parent);
    // Qt hides a window whose flags change, so visibility is checked along with the flag.
    const auto onTop = [](const Scripted& dialog) {
        return dialog->IsVisible() && dialog.window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    };
    orphan->DoModeless(true);
    child->DoModeless(true);
    EXPECT_TRUE(onTop(child));

    // Emitting the signal by hand leaves the real application state as it is, so the reaction has
    // to follow the signal's argument.
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(onTop(child));
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(onTop(child));
    EXPECT_FALSE(onTop(orphan));
}

TEST(Dialog, StacksOverrideCursors)
{
    const test::ToolkitState state;
    const Scripted dialog;
    const QByteArray png = test::pictureFile({8, 8});
    const QByteArray bmp = test::pictureFile({8, 8}, Qt::red, "BMP");

    // No custom cursor is loaded yet, so the arrow stands in for it.
    dialog->SetCursorType(CursorTypes::Custom);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);

    EXPECT_TRUE(dialog->LoadCustomCursor(test::bytesOf(png), png.size(), 2, 3, ImageTypes::Png));
    // A failed load must leave the PNG cursor in place, since the next Custom still has to show
    // it.
    EXPECT_FALSE(dialog->LoadCustomCursor(test::bytesOf(bmp), bmp.size(), 0, 0, ImageTypes::Bmp));
    EXPECT_FALSE(dialog->LoadCustomCursor(test::bytesOf(png), -1, 0, 0, ImageTypes::Png));
    EXPECT_FALSE(dialog->LoadCustomCursor(L"missing.png", 0, 0));
    dialog->SetCursorType(CursorTypes::Custom);
    dialog->SetCursorType(CursorTypes::Wait);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    dialog->SetCursorType(CursorTypes::Restore);
    dialog.window()->setCursor(Qt::CrossCursor);
    // The first Restore removed the wait cursor. Now that the window has a cursor of its own, this
    // one must leave the stack alone: another removal would uncover the arrow, not the cursor with
    // hot spot (2, 3).
    dialog->SetCursorType(CursorTypes::Restore);
    EXPECT_EQ(QApplication::overrideCursor()->hotSpot(), QPoint(2, 3));
}

} // namespace
} // namespace VUVUre
