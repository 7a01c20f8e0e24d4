#pragma once

#include <QFrame>
#include <QMap>

class QBoxLayout;
class QStackedWidget;
class QTabBar;
class QToolBar;

struct _t_ZK_RibbonBar {
};
struct _t_ZK_RibbonGroup {
};
struct _t_ZK_RibbonPage {
};

namespace devhost {

/// A row of large buttons above a caption. A button goes when its action is deleted.
class RibbonGroup : public QFrame, public _t_ZK_RibbonGroup
{
public:
    explicit RibbonGroup(const QString& title);

    void add(QAction* action);
    QList<QAction*> buttonActions() const;

private:
    QToolBar* m_buttons;
};

/// The groups under one tab of the ribbon.
class RibbonPage : public QWidget, public _t_ZK_RibbonPage
{
public:
    RibbonPage();

    /// Answers the group of that name, which is added if need be.
    RibbonGroup& addGroup(const QString& name, const QString& title);
    RibbonGroup* findGroup(const QString& name) const { return m_groups.value(name); }
    const QMap<QString, RibbonGroup*>& groups() const { return m_groups; }

private:
    QBoxLayout* m_layout;
    QMap<QString, RibbonGroup*> m_groups;
};

/// The tabs, pages and corner buttons at the top of a main window. Its first tab stands for the file page.
/// Pages and actions are known by their object names.
class Ribbon : public QFrame, public _t_ZK_RibbonBar
{
    Q_OBJECT

public:
    Ribbon();

    /// Answers the page of that name, which is added if need be.
    RibbonPage& addPage(const QString& name, const QString& title);
    RibbonPage* findPage(const QString& name) const;
    QStringList pageNames() const;
    /// Does nothing for a page that the ribbon lacks.
    void selectPage(const QString& name);
    QString currentPageName() const;

    /// Adds a button at the right of the tabs, before those that are there.
    void addCornerAction(QAction* action);

    /// An empty \p group or \p page stands for any. With neither, the corner's buttons are searched too.
    QAction* findAction(const QString& name, const QString& group = {}, const QString& page = {}) const;

    void setFilePageShown(bool shown);
    bool isFilePageShown() const { return m_filePageShown; }

Q_SIGNALS:
    void filePageToggled(bool shown);
    void cornerActionAdded(QAction* action);

private:
    void showTab(int tab);

    QTabBar* m_tabs;
    QToolBar* m_corner;
    QStackedWidget* m_pages;
    bool m_filePageShown = false;
};

} // namespace devhost
