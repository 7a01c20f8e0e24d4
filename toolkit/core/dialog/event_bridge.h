#pragma once

#include "toolkit/core/control_link.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <string>

class QInputMethodEvent;
class QKeyEvent;

namespace VUVUre {

class Dialog;

/// The event bridge: a dialog's filter on its window and on every widget of its form.
///
/// It offers each Qt event, as a toolkit event, to the procedure of the control behind the widget, and withholds it
/// from the widget when the procedure answers true. It also runs posted handlers and shows tool tips and context menus.
class EventHelper : public QObject
{
    Q_OBJECT

public:
    explicit EventHelper(ControlLink<Dialog> dialog);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::shared_ptr<BaseGUIObject> controlBehind(QObject& watched, const QEvent& event) const;
    bool filter(BaseGUIObject* control, QEvent& event);
    bool filterForControl(BaseGUIObject& control, QEvent& event);
    bool filterKey(BaseGUIObject& control, QKeyEvent& event);
    bool filterInputMethod(BaseGUIObject& control, const QInputMethodEvent& event);
    bool filterContextMenu(BaseGUIObject& control);
    void noteDeactivation();
    bool isStaleKey(const QKeyEvent& event);

    ControlLink<Dialog> dialog_;

    // The key that dismissed another window must not also press a button of this one.
    bool deactivated_ = false;
    QTimer key_guard_timer_;
    bool auto_repeat_seen_ = false;
};

/// Writes one line to Qt's debug output.
void WriteToLog(const std::wstring& text);

} // namespace VUVUre
