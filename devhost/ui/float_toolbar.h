#pragma once

#include "sdk/records/actions.h"
#include "sdk/records/float_toolbar.h"

#include <QFrame>

#include <list>
#include <map>
#include <vector>

class QBoxLayout;
class QToolButton;

struct _t_ZK_FloatToolbar {
};
struct _t_ZK_FloatToolbarMgr {
};
struct _t_ZK_FloatToolbarHandler {
    _zk_floattoolbar_callbacks_ callbacks;
};

namespace devhost {

/// The toolbar over selected text: the buttons that the plug-in adds each time, then "Copy".
/// As the only floating toolbar, it is its own manager.
class FloatToolbar : public QFrame, public _t_ZK_FloatToolbar, public _t_ZK_FloatToolbarMgr
{
    Q_OBJECT

public:
    FloatToolbar();

    _t_ZK_FloatToolbarHandler* newHandler(const _zk_floattoolbar_callbacks_& callbacks);
    void attach(const _t_ZK_FloatToolbarHandler* handler) { m_attached.push_back(handler); }
    /// Forgets the handlers and their buttons.
    void clear();

    /// Builds the toolbar, and shows it in \p area above \p selection or, where there is no room, below.
    void popUp(QWidget* area, const QRect& selection);
    /// Has the handlers add their buttons anew.
    void rebuild();
    /// Fits the toolbar to its buttons, and puts it beside the selection.
    void place();

    QToolButton* addButton(const _ZK_ActionInfo_& info, int position);
    /// The plug-in's buttons, by position. Each has its action's name as object name.
    const std::multimap<int, QToolButton*>& buttons() const { return m_buttons; }

Q_SIGNALS:
    void copyRequested();

private:
    QToolButton* insertButton(int index);
    void removeButtons();

    QBoxLayout* m_layout;
    std::list<_t_ZK_FloatToolbarHandler> m_handlers;
    std::vector<const _t_ZK_FloatToolbarHandler*> m_attached;
    std::multimap<int, QToolButton*> m_buttons;
    QRect m_selection;
};

} // namespace devhost
