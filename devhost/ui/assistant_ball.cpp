#include "devhost/ui/assistant_ball.h"

#include "devhost/ui/icons.h"

#include <QEvent>
#include <QMenu>

namespace devhost {
namespace {

constexpr int kDiameter = 44;
constexpr int kMargin = 26;

} // namespace

AssistantBall::AssistantBall(QMenu* menu, QWidget* area)
    : QToolButton(area)
{
    setObjectName("assistantBall");
    setFixedSize(kDiameter, kDiameter);
    setIcon(devhost::icon("AI_ai assistant_16"));
    setIconSize({24, 24});
    setFocusPolicy(Qt::NoFocus);
    setPopupMode(InstantPopup);
    setMenu(menu);
    setHidden(menu->isEmpty());
    menu->installEventFilter(this);
    area->installEventFilter(this);
}

bool AssistantBall::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        move(parentWidget()->rect().bottomRight() - QPoint(kDiameter + kMargin, kDiameter + kMargin));
    else if (watched == menu() && (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved))
        setHidden(menu()->isEmpty());
    return false;
}

} // namespace devhost
