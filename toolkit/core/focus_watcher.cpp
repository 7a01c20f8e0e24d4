#include "toolkit/core/focus_watcher.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace VUVUre {

FocusWatcher::FocusWatcher(QWidget* watched)
    : QObject(watched)
{
    watched->installEventFilter(this);
}

bool FocusWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return false;

    const QPointer<QObject> guard = watched;
    Q_EMIT focusChanged(event->type() == QEvent::FocusIn);
    return guard.isNull(); // Qt must not go on to a widget that a handler has deleted.
}

} // namespace VUVUre
