#pragma once

#include <QMap>
#include <QWidget>

class QActionGroup;
class QLabel;
class QStackedWidget;
class QToolBar;

struct _t_ZK_NavPanelMgr {
};

namespace devhost {

/// The navigation panels at the left of a document: a rail with a button for each, and the one that is open.
class NavPanels : public QWidget, public _t_ZK_NavPanelMgr
{
public:
    NavPanels();

    /// Takes \p content over. \p name is what the plug-in calls the panel.
    void add(const QString& name, const QString& title, const QIcon& icon, QWidget* content);
    bool has(const QString& name) const { return m_buttons.contains(name); }

    /// Does nothing for a panel that is not there.
    void showPanel(const QString& name, bool show);
    /// Empty while none is open.
    QString shownPanel() const;

private:
    QToolBar* m_rail;
    QActionGroup* m_choice;
    QWidget* m_panel;
    QLabel* m_title;
    QStackedWidget* m_contents;
    QMap<QString, QAction*> m_buttons;
};

} // namespace devhost
