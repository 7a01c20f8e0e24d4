#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

namespace VUVUre {

/// Holds back the deletion that QObject::deleteLater() asks for of an object and of each of its ancestors, until the
/// hold ends; then each of them that is still there is deleted later, as asked.
///
/// Qt runs a drag in an event loop of its own, which would carry out such a deletion at once, and then go on using
/// the widget that the drag came from:
///
///     const DeletionHold hold(*this);
///     QTreeView::startDrag(actions);
class DeletionHold : public QObject
{
public:
    explicit DeletionHold(QObject& object);
    ~DeletionHold() override;
    Q_DISABLE_COPY_MOVE(DeletionHold)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QPointer<QObject>> m_watched;
    std::vector<QPointer<QObject>> m_held;
};

} // namespace VUVUre
