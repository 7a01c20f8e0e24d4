/*
 * Turns the Qt events of a dialog's widgets into toolkit records and lets the control's procedure
 * decide whether the widget still gets them. eventFilter() finds the control behind the watched
 * object, filter() deals with what needs no control, and filterForControl() picks the record for
 * the type of event. The deactivation flag, the guard timer and the auto-repeat flag carry state
 * from a window deactivation to later key presses. A procedure may destroy its control or the
 * whole dialog, so code that goes on after a delivery checks the owner first.
 */
#include "toolkit/core/dialog/event_bridge.h"

#include "toolkit/controls/popups/context_menu.h"
#include "toolkit/core/dialog/dialog_impl.h"
#include "toolkit/core/events.h"
#include "toolkit/core/handlers.h"
#include "toolkit/core/strings.h"

#include <QApplication>
#include <QDebug>
#include <QMimeData>
#include <QPointer>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolTip>
#include <QUrl>
#include <QtGui/qevent.h>

#include <cstdlib>

namespace VUVUre {
namespace {

Event::Type typeOf(const QEvent& event)
{
    // Relies on the toolkit's types having Qt's numbers: passesThrough() compares the result with
    // named toolkit values.
    return static_cast<Event::Type>(event.type());
}

/// The procedure may change the record.
bool deliver(BaseGUIObject& control, Event& record)
{
    // A copy, because the procedure may replace itself or destroy its control.
    const BaseGUIObject::EventHandler procedure = control.EventProcedure();
    // Without a procedure the answer is false, which leaves the event to the widget.
    return procedure && procedure(&control, &record);
}

bool deliver(BaseGUIObject& control, Event&& record)
{
    // A named parameter is an lvalue, so this calls the overload above and not itself. Changes
    // that the procedure makes to a temporary record are lost.
    return deliver(control, record);
}

bool deliverMouse(BaseGUIObject& control, Event&& record)
{
    // Only buttons are held back when disabled. Other disabled controls are still offered their
    // mouse events.
    const bool isDisabledButton = control.controlType() == ControlType::Button && !control.IsEnabled();
    return !isDisabledButton && deliver(control, record);
}

MouseEvent recordOf(const QMouseEvent& event)
{
    return {typeOf(event), fromQt(event.localPos().toPoint()), event.buttons(), event.modifiers()};
}

MouseEvent recordOf(const QHoverEvent& event)
{
    return {typeOf(event), fromQt(event.posF().toPoint()), Qt::NoButton, event.modifiers()};
}

MouseWheelEvent recordOf(const QWheelEvent& event)
{
    const QPoint angle = event.angleDelta();
    // The axis that turned further wins, and a tie goes to the vertical one: (-240, 120) gives
    // -240, while (120, -120) gives -120.
    const int delta = std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y();
    return {static_cast<std::int16_t>(delta), fromQt(event.globalPosition().toPoint()), event.buttons(),
            event.modifiers()};
}

ResizeEvent recordOf(const QResizeEvent& event)
{
    return {fromQt(event.oldSize()), fromQt(event.size())};
}

KeyEvent recordOf(const QKeyEvent& event)
{
    // Other modifiers, such as the keypad's, are masked out, so Ctrl with a keypad key reports
    // Ctrl alone.
    const std::uint32_t modifiers = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return {typeOf(event), SysKeyToAUIKey(event.key()), static_cast<Event::Modifier>(modifiers),
            toWString(event.text()), event.key()};
}

DropEvent recordOf(const QDropEvent& event)
{
    std::vector<std::wstring> paths;
    // A URL that is not a local file is reduced to its decoded path: "/a%20b" becomes "/a b",
    // without scheme or host.
    for (const QUrl& url : event.mimeData()->urls())
        paths.push_back(toWString(url.isLocalFile() ? url.toLocalFile() : url.path(QUrl::FullyDecoded)));
    return {Event::Type::Drop, fromQt(event.posF().toPoint()), std::move(paths)};
}

/// Keys that belong to Qt's own handling of dialogs, and that no procedure is offered.
bool passesThrough(const KeyEvent& record)
{
    // The release of an ordinary key is among them, so a procedure hears of such a key only when
    // it goes down. Special keys report both.
    return record.key == Event::Key::Tab || record.key == Event::Key::Escape || record.key == Event::Key::Pause
           || record.type == Event::Type::ShortcutOverride
           || (record.type == Event::Type::KeyRelease && !record.IsSpecialKey());
}

bool filterDrag(BaseGUIObject& control, QDropEvent& event)
{
    if (!control.IsAcceptDrops())
        return false;
    if (event.type() == QEvent::Drop)
        return deliver(control, recordOf(event));

    // Qt sends no moves and no drop to a widget that has not accepted the enter event.
    if (event.type() == QEvent::DragEnter)
        event.acceptProposedAction();
    else
        event.accept();
    return true;
}

bool filterClose(Dialog& dialog, QEvent& event)
{
    // Starts as true, so that the window closes only once FilterDone() has given an answer other
    // than kKeepOpen.
    bool staysOpen = true;
    runHandler([&] { staysOpen = dialog.FilterDone(Dialog::Rejected) == Dialog::kKeepOpen; });
    // Withholding the event is not enough, because Qt closes the window unless the close event
    // comes back ignored.
    if (staysOpen)
        event.ignore();
    return staysOpen;
}

void showToolTip(BaseImplQt& impl, const QHelpEvent& event)
{
    // The areas are in the widget's coordinates, and the first one that holds the position wins.
    // The control's own tool tip is tried only when none does.
    for (const ToolTip& tip : impl.toolTips()) {
        if (tip.area.contains(event.pos())) {
            QToolTip::showText(event.globalPos(), tip.text);
            return;
        }
    }
    if (!impl.ShowTooltip(fromQt(event.globalPos())))
        QToolTip::hideText();
}

/// The window's direct child that contains `object`.
const QObject* branchOf(const QObject* object, const QWidget* window)
{
    // For a viewport in a table in a group box, the result is the group box, not the table. It is
    // null when the climb never meets the window.
    while (object && object->parent() != window)
        object = object->parent();
    return object;
}

} // namespace

EventHelper::EventHelper(ControlLink<Dialog> dialog)
    : dialog_(std::move(dialog))
{
    key_guard_timer_.setSingleShot(true);
}

bool EventHelper::eventFilter(QObject* watched, QEvent* event)
{
    // The impl owns this filter, so holding it lets a procedure destroy the dialog.
    const auto dialog = dialog_.ownerImpl();
    if (!watched || !dialog || !dialog->widget())
        return false;

    const QPointer<QObject> guard = watched;
    bool consumed = false;
    runHandler([&] {
        // Holding the reference through the call keeps the control alive if its procedure removes
        // it from the dialog.
        const auto control = controlBehind(*watched, *event);
        consumed = filter(watched == dialog->widget() ? dialog_.owner() : control.get(), *event);
    });
    return consumed || !guard; // Qt must not go on to a widget that a procedure has deleted.
}

std::shared_ptr<BaseGUIObject> EventHelper::controlBehind(QObject& watched, const QEvent& event) const
{
    const auto dialog = dialog_.ownerImpl();
    auto control = dialog->controlNamedLike(&watched);
    // Qt gives the viewport of every scroll area this name, so the name cannot tell which control
    // the viewport belongs to.
    if (!control && watched.objectName() == QLatin1String("qt_scrollarea_viewport"))
        control = dialog->controlNamedLike(branchOf(&watched, dialog->widget()));

    QObject* parent = watched.parent();
    const bool isDrag = event.type() >= QEvent::DragEnter && event.type() <= QEvent::Drop;
    // A table or text edit deeper in the form is not the window's direct child, so the look-up by
    // branch can miss it. Drags arrive at its viewport, whose parent is the control's widget.
    if (!control && isDrag && (qobject_cast<QTableWidget*>(parent) || qobject_cast<QTextEdit*>(parent)))
        control = dialog->controlNamedLike(parent);
    return control;
}

/// What happens whether or not the widget has a control.
bool EventHelper::filter(BaseGUIObject* control, QEvent& event)
{
    // Comes before the look at the control, so a posted handler runs on a widget that has none.
    if (event.type() == BoundHandlerWrapper::kType) {
        if (const auto* posted = dynamic_cast<BoundHandlerWrapper*>(&event))
            posted->run();
        return false;
    }

    switch (event.type()) {
    case QEvent::LayoutRequest:
        if (Dialog* dialog = dialog_.owner(); dialog->IsVisible())
            dialog->ResizeDialogAccordingScreen(control);
        return false;
    case QEvent::DragLeave:
        event.accept();
        return true;
    case QEvent::WindowDeactivate:
        // Goes on to the control afterwards, which is still offered the deactivation.
        noteDeactivation();
        break;
    case QEvent::KeyRelease:
        // The held key is up, so later auto-repeats belong to a new press.
        deactivated_ = false;
        break;
    default:
        break;
    }
    return control && filterForControl(*control, event);
}

bool EventHelper::filterForControl(BaseGUIObject& control, QEvent& event)
{
    switch (event.type()) {
    case QEvent::Timer:
        return deliver(control, TimerEvent(static_cast<QTimerEvent&>(event).timerId()));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return deliverMouse(control, recordOf(static_cast<QMouseEvent&>(event)));
    case QEvent::HoverEnter:
        return deliverMouse(control, recordOf(static_cast<QHoverEvent&>(event)));
    case QEvent::Wheel:
        return deliverMouse(control, recordOf(static_cast<QWheelEvent&>(event)));
    case QEvent::Leave:
        return control.GetBaseImpl()->GetMouseLeaveTraction() && deliver(control, MouseLeaveEvent());
    case QEvent::ShortcutOverride:
        WriteToLog(control.name() + L" -> Shortcut event");
        [[fallthrough]];
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return filterKey(control, static_cast<QKeyEvent&>(event));
    case QEvent::InputMethod:
        return filterInputMethod(control, static_cast<QInputMethodEvent&>(event));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        return deliver(control, FocusEvent(typeOf(event)));
    case QEvent::Paint:
        return deliver(control, PaintEvent());
    case QEvent::Move:
        return deliver(control, MovingEvent());
    case QEvent::Resize:
        return deliver(control, recordOf(static_cast<QResizeEvent&>(event)));
    case QEvent::Show:
        return deliver(control, ShowEvent());
    case QEvent::Hide:
        return deliver(control, HideEvent());
    case QEvent::WindowActivate:
        return deliver(control, WindowActivateEvent());
    case QEvent::WindowDeactivate:
        return deliver(control, WindowDeactivateEvent());
    case QEvent::ApplicationPaletteChange:
        // The procedure's answer is dropped, so that the widget always takes on the new palette.
        deliver(control, ApplicationPaletteChangeEvent());
        return false;
    case QEvent::Close:
        // Other controls' widgets close without FilterDone() being asked.
        return &control == dialog_.owner() && filterClose(*dialog_.owner(), event);
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return filterDrag(control, static_cast<QDropEvent&>(event));
    case QEvent::ContextMenu:
        return filterContextMenu(control);
    case QEvent::ToolTip:
        showToolTip(*control.GetBaseImpl(), static_cast<QHelpEvent&>(event));
        return true;
    default:
        return false;
    }
}

bool EventHelper::filterKey(BaseGUIObject& control, QKeyEvent& event)
{
    // Tested before the procedure is looked up, so a plain button without one is guarded too.
    if (isStaleKey(event))
        return true;
    if (!control.EventProcedure())
        return false;

    KeyEvent record = recordOf(event);
    if (passesThrough(record)) {
        WriteToLog(L"Event processed and propagated to parent");
        if (record.key != Event::Key::Tab)
            event.ignore();
        return false;
    }

    // A key that the procedure takes is withheld from the widget, but still travels on to the widget's parent.
    const bool taken = deliver(control, record);
    WriteToLog(taken ? L"Event NOT processed and propagated to parent"
                     : L"Event processed and NOT propagated to parent");
    event.setAccepted(!taken);
    return taken;
}

bool EventHelper::filterInputMethod(BaseGUIObject& control, const QInputMethodEvent& event)
{
    if (control.GetBaseImpl()->isProgrammaticChange())
        return false;

    bool taken = false;
    // Each UTF-16 unit becomes a key press of its own: "ab" gives two, and so does one character
    // outside the basic plane. If any of them is taken, the whole commit is withheld. An empty
    // commit delivers nothing and goes to the widget.
    for (const QChar unit : event.commitString()) {
        const std::wstring text(1, static_cast<wchar_t>(unit.unicode()));
        taken |= deliver(control,
                         KeyEvent(Event::Type::KeyPress, Event::Key::NoKey, Event::NoModifier, text, Qt::Key_unknown));
        if (!dialog_.owner())
            break;
    }
    return taken;
}

bool EventHelper::filterContextMenu(BaseGUIObject& control)
{
    if (deliver(control, ContextMenuEvent()))
        return true;
    // The procedure has destroyed the dialog, so the control must not be asked for its menu.
    if (!dialog_.owner())
        return false;

    const bool opensMenuItself =
        control.controlType() == ControlType::Edit || control.controlType() == ControlType::TreeView;
    if (const auto menu = control.GetContextMenu(); menu && !opensMenuItself)
        menu->Show(true);
    return false;
}

void EventHelper::noteDeactivation()
{
    // When the last such press was already an auto-repeat, the key is being held, and deactivated_
    // alone covers it until the release.
    if (!auto_repeat_seen_)
        key_guard_timer_.start(QApplication::keyboardInputInterval());
    deactivated_ = true;
}

bool EventHelper::isStaleKey(const QKeyEvent& event)
{
    const bool presses = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter || event.key() == Qt::Key_Space;
    if (!presses || event.type() == QEvent::KeyRelease)
        return false;

    auto_repeat_seen_ = event.isAutoRepeat();
    // A repeat is stale from the deactivation until a key is released. A fresh press is stale only
    // while the timer runs: with an interval of 400 ms, Return after 100 ms is swallowed and after
    // 500 ms goes through.
    return auto_repeat_seen_ ? deactivated_ : key_guard_timer_.isActive();
}

void WriteToLog(const std::wstring& text)
{
    // Without noquote() Qt would put the text in quotation marks and escape special characters.
    qDebug().noquote() << toQString(text);
}

} // namespace VUVUre
