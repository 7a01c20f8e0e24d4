/*
 * Checks how Qt events sent to widgets become toolkit event records for a control's event
 * procedure, and how the procedure's answer flows back. The fixture shows one form with an edit, a
 * button, a text and a panel around another text. A recorder installs a procedure that copies the
 * wanted events into a vector and answers them with one shared flag. Answering true keeps the
 * event from the widget, answering false lets it through. Tests set the flag, send events, then
 * compare the copies with what the widget itself did.
 */
#include "tests/support/qt.h"
#include "tests/toolkit/core/probe.h"
#include "tests/toolkit/support/form.h"
#include "toolkit/controls/popups/context_menu.h"
#include "toolkit/core/events.h"

#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtGui/qevent.h>

#include <gmock/gmock.h>

#include <set>

namespace VUVUre {
namespace {

using test::widgetXml;
using testing::ElementsAre;
using testing::IsEmpty;
using Type = Event::Type;

class EventBridge : public testing::Test
{
protected:
    EventBridge() { m_form.show(); }

    /// Collects the records of the given types that reach the control. The procedure answers them with m_takes.
    template<typename Record>
    std::vector<Record>& record(BaseGUIObject& control, const std::set<Type>& types)
    {
        // The procedure shares ownership of the vector, so the returned reference stays valid only
        // as long as the procedure exists.
        const auto records = std::make_shared<std::vector<Record>>();
        control.SetEventProcedure([this, records, types, expected = &control](BaseGUIObject* target, Event* event) {
            // Other types are answered with false even when m_takes is set, so they still reach
            // the widget.
            if (!types.count(event->type))
                return false;
            EXPECT_EQ(target, expected);
            // The cast is unchecked: the caller must pair Record with types that carry it, such as
            // KeyEvent with KeyPress. Copying lets the record outlast the event.
            records->push_back(*static_cast<Record*>(event));
            return m_takes;
        });
        return *records;
    }

    template<typename Record>
    std::vector<Record>& record(const QString& name, const std::set<Type>& types)
    {
        return record<Record>(*m_form.control(name), types);
    }

    /// Answers whether the event ends up accepted.
    static bool send(QWidget* widget, QEvent&& event)
    {
        // sendEvent delivers before it returns, so a temporary event lives long enough and its
        // accepted state can be read afterwards.
        QCoreApplication::sendEvent(widget, &event);
        return event.isAccepted();
    }

    void sendReturn(QEvent::Type type, bool autoRepeat)
    {
        send(m_edit, QKeyEvent(type, Qt::Key_Return, {}, "\r", autoRepeat));
    }

    bool m_takes = false;
    // Must stay above m_edit and m_button, which are looked up in it during construction. The
    // nested widget reuses the name "TestText" that the entry before it registers.
    test::Form m_form{
        widgetXml(test::Probe<QLineEdit, ControlType::Edit>::registerAs("TestEdit"), "edit"),
        widgetXml(test::Probe<QPushButton, ControlType::Button>::registerAs("TestButton"), "button"),
        widgetXml(test::Probe<QTextEdit>::registerAs("TestText"), "text"),
        widgetXml(test::Probe<QWidget>::registerAs("TestPanel"), "panel", widgetXml("TestText", "nested")),
    };
    QLineEdit* const m_edit = m_form.widget<QLineEdit>("edit");
    QPushButton* const m_button = m_form.widget<QPushButton>("button");
};

MATCHER_P(HasType, type, "")
{
    return arg.type == type;
}

MATCHER_P(HasText, text, "")
{
    return arg.text == text;
}

TEST_F(EventBridge, AKeyThatTheProcedureTakesSkipsTheWidgetAndGoesToItsParent)
{
    const auto& keys = record<KeyEvent>("edit", {Type::KeyPress});
    const auto& dialogKeys = record<KeyEvent>(m_form.dialog(), {Type::KeyPress});

    // The procedure answers false here, so the edit types the "A" as well. The keypad modifier is
    // dropped from the record and only Shift remains.
    send(m_edit, QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier | Qt::KeypadModifier, "A"));
    ASSERT_THAT(keys, ElementsAre(HasText(L"A")));
    EXPECT_EQ(keys[0].key, Event::Key::A);
    EXPECT_EQ(keys[0].platformKey, Qt::Key_A);
    EXPECT_EQ(keys[0].modifier, Event::ShiftModifier);

    m_takes = true;
    QTest::keyClick(m_edit, Qt::Key_B);
    EXPECT_EQ(m_edit->text(), "A");
    // The taken "b" is missing from the edit but went on to the dialog. The earlier "A" did not,
    // as the edit had used it.
    EXPECT_THAT(dialogKeys, ElementsAre(HasText(L"b")));
}

TEST_F(EventBridge, NavigationKeysAndReleasedCharactersAreNotOffered)
{
    const auto& keys = record<KeyEvent>("edit", {Type::KeyPress, Type::KeyRelease, Type::ShortcutOverride});
    m_takes = true;

    QTest::keyClick(m_edit, Qt::Key_Pause);
    QTest::keyRelease(m_edit, Qt::Key_A);
    send(m_edit, QKeyEvent(QEvent::ShortcutOverride, Qt::Key_A, {}));
    // Tab moves the focus to the button although m_takes is set, because the procedure is not
    // asked.
    QTest::keyPress(m_edit, Qt::Key_Tab);
    EXPECT_TRUE(m_button->hasFocus());
    EXPECT_THAT(keys, IsEmpty());

    // Home has no character, so its release is offered, unlike that of A above. The Escape press
    // is not offered and closes the dialog.
    QTest::keyRelease(m_edit, Qt::Key_Home);
    QTest::keyPress(m_edit, Qt::Key_Escape);
    EXPECT_THAT(keys, ElementsAre(HasType(Type::KeyRelease)));
    EXPECT_FALSE(m_form.dialog().IsVisible());
}

TEST_F(EventBridge, ReturnIsSwallowedForAMomentAfterDeactivation)
{
    const auto& keys = record<KeyEvent>("edit", {Type::KeyPress});
    m_takes = true;

    // Losing activation starts a short time in which Return reaches neither the procedure nor its
    // records.
    send(m_form.window(), QEvent(QEvent::WindowDeactivate));
    sendReturn(QEvent::KeyPress, false);
    EXPECT_THAT(keys, IsEmpty());

    // Sending Return again and again until one gets through keeps the test free of the exact
    // length of that time.
    EXPECT_TRUE(test::waitUntil([&] {
        sendReturn(QEvent::KeyPress, false);
        return !keys.empty();
    }));
}

TEST_F(EventBridge, AKeyHeldThroughDeactivationIsSwallowedUntilItsRelease)
{
    const auto& keys = record<KeyEvent>("edit", {Type::KeyPress, Type::KeyRelease});
    m_takes = true;

    // An auto-repeated press stands for a key that is being held.
    sendReturn(QEvent::KeyPress, true);
    send(m_form.window(), QEvent(QEvent::WindowDeactivate));
    sendReturn(QEvent::KeyPress, true);
    // The release is reported and ends the swallowing at once. Of the five key events one is lost,
    // the repeat right after deactivation, which leaves press, release, press, press.
    sendReturn(QEvent::KeyRelease, false);
    sendReturn(QEvent::KeyPress, true);
    sendReturn(QEvent::KeyPress, false);
    EXPECT_THAT(keys, ElementsAre(HasType(Type::KeyPress), HasType(Type::KeyRelease), HasType(Type::KeyPress),
                                  HasType(Type::KeyPress)));
}

TEST_F(EventBridge, ComposedTextArrivesAsKeysUnlessTheControlIsChangingItself)
{
    const auto& keys = record<KeyEvent>("edit", {Type::KeyPress});
    m_takes = true;
    QInputMethodEvent commit;
    // One commit of two characters arrives as two key presses. Both are taken, so the edit stays
    // empty.
    commit.setCommitString("日本");

    QCoreApplication::sendEvent(m_edit, &commit);
    EXPECT_EQ(m_edit->text(), "");

    // As long as this object is held, the same commit goes straight to the edit without being
    // offered, so the two records above stay the only ones.
    const auto change = m_form.control("edit")->GetBaseImpl()->programmaticChange();
    QCoreApplication::sendEvent(m_edit, &commit);
    EXPECT_EQ(m_edit->text(), "日本");
    EXPECT_THAT(keys, ElementsAre(HasText(L"日"), HasText(L"本")));
}

TEST_F(EventBridge, OnlyAnEnabledButtonHearsOfTheMouse)
{
    const auto& presses = record<MouseEvent>("button", {Type::MouseButtonPress});
    const auto press = [&] {
        send(m_button,
             QMouseEvent(QEvent::MouseButtonPress, {2.5, 3.4}, Qt::LeftButton, Qt::LeftButton, Qt::AltModifier));
    };
    m_takes = true;

    press();
    EXPECT_FALSE(m_button->isDown());
    m_button->setEnabled(false);
    press();

    ASSERT_EQ(presses.size(), 1U);
    // Coordinates are rounded to the nearest integer: 2.5 becomes 3 and 3.4 becomes 3.
    EXPECT_EQ(presses[0].point, (Point{3, 3}));
    EXPECT_EQ(presses[0].buttons, Qt::LeftButton);
    EXPECT_EQ(presses[0].modifiers, Qt::AltModifier);
}

TEST_F(EventBridge, TheWheelComesWithItsScreenPositionInEitherDirection)
{
    const auto& turns = record<MouseWheelEvent>("edit", {Type::MouseWheel});
    // The first turn is vertical and the second horizontal; both must arrive in the one delta. The
    // record carries the global position (70, 80), not the local (1, 2).
    for (const QPoint angle : {QPoint(0, -120), QPoint(240, 0)})
        send(m_edit, QWheelEvent({1, 2}, {70, 80}, {}, angle, {}, {}, Qt::NoScrollPhase, false));

    ASSERT_EQ(turns.size(), 2U);
    EXPECT_EQ(turns[0].point, (Point{70, 80}));
    EXPECT_EQ(turns[0].delta, -120);
    EXPECT_EQ(turns[1].delta, 240);
}

TEST_F(EventBridge, ReportsTheLifeOfAWidget)
{
    const auto button = m_form.control("button");
    const auto& events = record<Event>("button", {Type::MouseLeave, Type::FocusIn, Type::FocusOut, Type::Moving,
                                                  Type::Resize, Type::Hide, Type::Show});

    // Goes unreported, since tracking has not been asked for. The same event after
    // SetTrackMouseEvent is the last record.
    send(m_button, QEvent(QEvent::Leave));
    m_button->setFocus();
    m_button->clearFocus();
    button->MoveWindow(1, 1, 30, 30, false);
    button->Show(false, false);
    button->SetTrackMouseEvent();
    send(m_button, QEvent(QEvent::Leave));
    EXPECT_THAT(events, ElementsAre(HasType(Type::FocusIn), HasType(Type::FocusOut), HasType(Type::Moving),
                                    HasType(Type::Resize), HasType(Type::Hide), HasType(Type::MouseLeave)));
}

TEST_F(EventBridge, TimersGoByTheIdThatSetTimerAnswers)
{
    const auto panel = m_form.control("panel");
    const auto& ticks = record<TimerEvent>("panel", {Type::Timer});
    // Both timers ask for the same id, yet the answers must differ, or killing the first would
    // stop the second too.
    const int killed = panel->SetTimer(5, 1);
    const int kept = panel->SetTimer(5, 1);
    panel->KillTimer(killed);

    // Waiting for several ticks gives a timer that survived KillTimer the chance to show up among
    // them.
    ASSERT_TRUE(test::waitUntil([&] { return ticks.size() >= 2; }));
    EXPECT_THAT(ticks, testing::Each(testing::Field(&TimerEvent::timerId, kept)));
}

TEST_F(EventBridge, AViewportBelongsToTheDialogsChildAroundIt)
{
    const auto& presses = record<MouseEvent>("panel", {Type::MouseButtonPress});
    m_takes = true;
    // The viewport is an inner widget of the text edit, which itself sits in the panel. The press
    // counts for the panel, the dialog's direct child, and is reported once.
    QTest::mouseClick(m_form.widget<QTextEdit>("nested")->viewport(), Qt::LeftButton);
    EXPECT_EQ(presses.size(), 1U);
}

TEST_F(EventBridge, DroppedFilesReachAControlThatAcceptsThem)
{
    const auto& drops = record<DropEvent>("panel", {Type::Drop});
    QWidget* panel = m_form.widget("panel");
    QMimeData data;
    // A percent sign in a local file name must survive as it is, while %20 in a URL becomes a
    // space. Of the web address only the path "/a b" remains.
    data.setUrls({QUrl::fromLocalFile("/b/50% é.pdf"), QUrl("http://localhost/a%20b")});
    const auto enter = [&] { return send(panel, QDragEnterEvent({1, 1}, Qt::CopyAction, &data, {}, {})); };

    // Qt's own switch does not suffice: the drag is refused until the control accepts drops too.
    panel->setAcceptDrops(true);
    EXPECT_FALSE(enter());

    m_form.control("panel")->SetAcceptDrops(true);
    EXPECT_TRUE(enter());
    send(panel, QDropEvent({4, 5}, Qt::CopyAction, &data, {}, {}));
    ASSERT_EQ(drops.size(), 1U);
    EXPECT_EQ(drops[0].point, (Point{4, 5}));
    EXPECT_THAT(drops[0].files, ElementsAre(L"/b/50% é.pdf", L"/a b"));
}

TEST_F(EventBridge, TheAttachedMenuOpensUnlessTheProcedureOrTheControlSeesToIt)
{
    // Overriding one Show would hide the other overloads, so they are brought back. Adding the
    // flag counts calls with true and ignores those that hide.
    struct CountingMenu : ContextMenu {
        using ContextMenu::Show;
        void Show(bool show) override { shown += show; }
        int shown = 0;
    };
    const auto menu = std::make_shared<CountingMenu>();
    const auto request = [&](const QString& name) {
        m_form.control(name)->InsertContextMenu(menu);
        // Switches off Qt's own menu handling for the widget, so the count reflects the attached
        // menu alone.
        m_form.widget(name)->setContextMenuPolicy(Qt::PreventContextMenu);
        send(m_form.widget(name), QContextMenuEvent(QContextMenuEvent::Mouse, {1, 1}));
        // Resets the counter, so that every request is counted afresh.
        return std::exchange(menu->shown, 0);
    };

    EXPECT_EQ(request("button"), 1);
    // The edit has no procedure here, so it is the control itself that keeps the menu from
    // opening.
    EXPECT_EQ(request("edit"), 0);
    record<Event>("button", {Type::ContextMenu});
    m_takes = true;
    EXPECT_EQ(request("button"), 0);
}

TEST_F(EventBridge, AProcedureKeepsItsStateAndMayRemoveItself)
{
    const auto edit = m_form.control("edit");
    edit->SetEventProcedure([keysToTake = 2](BaseGUIObject* control, Event* event) mutable {
        if (event->type != Type::KeyPress)
            return false;
        // With 2 at the start, "a" leaves 1 and is taken, "b" leaves 0 and is taken while the
        // procedure removes itself, and "c" reaches the edit.
        if (--keysToTake == 0)
            control->SetEventProcedure({});
        // Reads the closure's state after its removal, so the caller has to keep the procedure
        // alive until it returns.
        return keysToTake >= 0;
    });

    QTest::keyClicks(m_edit, "abc");
    EXPECT_EQ(m_edit->text(), "c");
    EXPECT_FALSE(edit->EventProcedure());
}

TEST_F(EventBridge, AProcedureMayThrowOrDestroyTheDialogWithItsWidgets)
{
    m_form.control("edit")->SetEventProcedure(
        [](BaseGUIObject*, Event*) -> bool { throw std::runtime_error("failed"); });
    // The exception must not escape through Qt. The key counts as not taken, so the edit still
    // types it.
    QTest::keyClick(m_edit, Qt::Key_A);
    EXPECT_EQ(m_edit->text(), "a");

    m_form.dialog().SetEventProcedure([this](BaseGUIObject*, Event* event) {
        if (event->type == Type::KeyPress) {
            // Dialog and widgets vanish while their own event is being delivered, so nothing may
            // touch them once the procedure returns.
            m_form.destroyDialog();
            m_form.destroyWidgets();
        }
        return false;
    });
    send(m_form.window(), QKeyEvent(QEvent::KeyPress, Qt::Key_A, {}, "a"));
    EXPECT_EQ(m_form.window(), nullptr);
}

} // namespace
} // namespace VUVUre
