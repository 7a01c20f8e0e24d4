/*
 * Acts on the host's widgets as mouse and menus would, and answers message boxes from an event
 * filter on the whole application.
 */
#include "tests/support/user.h"

#include "devhost/ui/page_canvas.h"
#include "tests/support/qt.h"

#include <QCheckBox>
#include <QTimer>
#include <QToolButton>

namespace test {

devhost::MainWindow& openWindow(devhost::Desktop& desktop)
{
    devhost::MainWindow& window = desktop.openWindow();
    EXPECT_TRUE(waitUntil([&window] { return window.isActiveWindow(); }));
    return window;
}

bool dragOver(devhost::Desktop& desktop, const std::wstring& text)
{
    flushEvents();
    const devhost::DocumentWindow* window = devhost::DocumentWindow::of(desktop.editor().activeDocument());
    devhost::TextSelection* selection = window ? window->document().selection() : nullptr;
    // Selected by code first, only to learn where the text lies; the drag then selects it again by
    // mouse.
    if (!selection || !selection->selectFirst(text))
        return false;
    // Comes before any viewport coordinates are computed, since scrolling would shift them.
    Q_EMIT selection->revealWanted();

    const int page = selection->ranges().begin()->first;
    const auto pointOn = [&](devhost::Rect line, float x) {
        // A box without width at x, whose centre lies halfway up the line.
        return window->canvas().toViewport(page, {x, line.bottom, x, line.top}).center().toPoint();
    };
    const std::vector<devhost::Rect> lines = selection->rects(page);
    const QPoint from = pointOn(lines.front(), lines.front().left);
    const QPoint to = pointOn(lines.back(), lines.back().right);

    QWidget* viewport = window->canvas().viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    // A move has no button of its own, but names the left one as held, as in a drag.
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    return true;
}

bool press(devhost::Desktop& desktop, const QString& name)
{
    if (auto* button = desktop.floatToolbar().findChild<QToolButton*>(name); button && button->isVisible()) {
        button->click();
        return true;
    }

    const devhost::MainWindow& window = desktop.currentWindow();
    const QList<QAction*> actions = window.actions()
                                    << desktop.ballMenu().actions() << window.ribbon().findAction(name);
    for (QAction* action : actions) {
        // The ribbon's entry may be null, and a disabled action is passed over in favour of a
        // later one of the same name.
        if (action && action->objectName() == name && action->isEnabled()) {
            action->trigger();
            return true;
        }
    }
    return false;
}

std::vector<QString> floatButtons(devhost::Desktop& desktop)
{
    std::vector<QString> names;
    for (const auto& [position, button] : desktop.floatToolbar().buttons()) {
        // A button also counts as invisible while the toolbar around it is hidden.
        if (button->isVisible())
            names.push_back(button->objectName());
    }
    return names;
}

MessageAnswerer::MessageAnswerer(QMessageBox::StandardButton answer, bool tickCheckBox)
    : m_answer(answer)
    , m_tickCheckBox(tickCheckBox)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool MessageAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr) {
        m_texts.push_back(box->text());
        // The filter sees the event before the box does, so the click waits for the event loop.
        // With the box as context, the timer lapses if the box goes first.
        QTimer::singleShot(0, box, [this, box] { answer(*box); });
    }
    return false;
}

void MessageAnswerer::answer(QMessageBox& box) const
{
    // Ticked first, because the button closes the box.
    if (m_tickCheckBox && box.checkBox())
        box.checkBox()->click();
    QAbstractButton* button = box.button(m_answer);
    EXPECT_TRUE(button) << "This message lacks the button that was to be pressed: " << box.text().toStdString();
    (button ? button : box.buttons().constLast())->click();
}

} // namespace test
