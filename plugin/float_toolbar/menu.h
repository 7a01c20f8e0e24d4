#pragma once

/// \file
/// The menu that drops down from the floating toolbar: every action, each with a button that pins it to the toolbar.

#include <QWidget>
#include <QWidgetAction>

class QMenu;
class QToolButton;

/// Null until createAiMenu(). It is filled when it is first opened.
extern QMenu* s_pAiMenu;

void createAiMenu();
void destroyAiMenu();

/// Gives the menu and its items the colours and icons of the host's present skin.
void UpdateAiMenuAppearance();

/// One item of the menu.
class CAiMenuItemAction : public QWidgetAction
{
public:
    CAiMenuItemAction(QString name, bool pinned, QMenu* menu);

protected:
    /// The widget is a child of the menu, whatever \p parent is.
    QWidget* createWidget(QWidget* parent) override;

private:
    QString m_name;
    bool m_pinned;
    QMenu* m_menu;
};

/// What an item looks like: the action's button and, while it is pinned or under the mouse, its pin.
class CAiMenuItemWidget : public QWidget
{
public:
    CAiMenuItemWidget(QString name, bool pinned, QMenu* menu);

    void ChangeAppearance();
    void SetAiButtonIcon();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void runAction();
    void togglePin();
    void showPin(bool hovered);

    QString m_name;
    QString m_iconName;
    bool m_pinned;
    QMenu* m_menu;
    QToolButton* m_actionButton;
    QToolButton* m_pinButton;
};
