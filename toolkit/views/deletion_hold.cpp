#include "toolkit/views/deletion_hold.h"

#include <QEvent>

namespace VUVUre {

DeletionHold::DeletionHold(QObject& object)
{
    for (QObject* each = &object; each; each = each->parent()) {
        each->installEventFilter(this);
        m_watched.emplace_back(each);
    }
}

DeletionHold::~DeletionHold()
{
    for (const QPointer<QObject>& each : m_watched) {
        if (each)
            each->removeEventFilter(this);
    }
    for (const QPointer<QObject>& each : m_held) {
        if (each)
            each->deleteLater();
    }
}

bool DeletionHold::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::DeferredDelete)
        return false;
    m_held.emplace_back(watched);
    return true;
}

} // namespace VUVUre
