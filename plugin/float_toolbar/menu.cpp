/*
 * Builds the drop-down menu of actions and keeps its pins in step with the stored list.
 * createAiMenu() makes an empty menu, whose first opening adds an action for each entry of
 * kAiActions; each action then creates its widget as a child of the menu. A click on an item goes
 * to CAiAsstModule::FloatyBtnExec(), as one on a toolbar button does, while a click on the pin
 * rewrites the stored list. A change of skin reaches the items through UpdateAiMenuAppearance().
 */
#include "plugin/float_toolbar/menu.h"

#include "plugin/float_toolbar/actions.h"
#include "plugin/module.h"
#include "sdk/callbacks.h"
#include "sdk/entries/float_toolbar.h"
#include "sdk/entries/skin.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

#include <utility>

QMenu* s_pAiMenu = nullptr;

namespace {

constexpr int kIconSize = 16;

QIcon skinIcon(const QString& name)
{
    QIcon icon;
    // The temporary wide string lives until the end of this statement, so its pointer holds for
    // the call only.
    HostSkinImageGetIcon(&icon, name.toStdWString().c_str(), kIconSize, kIconSize, 0, -1);
    return icon;
}

// Runs at each opening, but only the first finds the menu empty. From then on each widget keeps
// its own pinned state. The list is read without the first-time defaults: the toolbar's
// pinnedActions() has stored those before it attaches the menu to a button.
void fillOnce(QMenu* menu)
{
    if (!menu->actions().isEmpty())
        return;
    const QStringList pinned = RegGetPinActions();
    for (const AiAction& action : kAiActions)
        menu->addAction(new CAiMenuItemAction(action.name, pinned.contains(QLatin1String(action.name)), menu));
}

} // namespace

void createAiMenu()
{
    // The menu has no parent, so it lives until destroyAiMenu().
    auto* menu = new QMenu;
    s_pAiMenu = menu;
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { fillOnce(menu); });
    menu->setObjectName(QStringLiteral("AiMenu"));
    UpdateAiMenuAppearance();
}

void destroyAiMenu()
{
    // The pointer is cleared at once, so that UpdateAiMenuAppearance() leaves the menu alone,
    // while deletion waits for the event loop, as a handler of one of its items may still be
    // running.
    if (s_pAiMenu)
        std::exchange(s_pAiMenu, nullptr)->deleteLater();
}

void UpdateAiMenuAppearance()
{
    if (!s_pAiMenu)
        return;
    s_pAiMenu->setStyleSheet(QStringLiteral("QMenu { background-color: %1; padding: 8px 4px 8px 4px; }")
                                 .arg(HostSkinColorGet("Background").name()));
    for (QObject* child : s_pAiMenu->children()) {
        // The class has no Q_OBJECT, so qobject_cast would not do here. Only direct children are
        // visited, which is why the items are created with the menu as their parent.
        if (auto* item = dynamic_cast<CAiMenuItemWidget*>(child))
            item->ChangeAppearance();
    }
}

CAiMenuItemAction::CAiMenuItemAction(QString name, bool pinned, QMenu* menu)
    : QWidgetAction(menu)
    , m_name(std::move(name))
    , m_pinned(pinned)
    , m_menu(menu)
{}

QWidget* CAiMenuItemAction::createWidget(QWidget* /*parent*/)
{
    return new CAiMenuItemWidget(m_name, m_pinned, m_menu);
}

CAiMenuItemWidget::CAiMenuItemWidget(QString name, bool pinned, QMenu* menu)
    : QWidget(menu)
    , m_name(std::move(name))
    , m_pinned(pinned)
    , m_menu(menu)
    , m_actionButton(new QToolButton(this))
    , m_pinButton(new QToolButton(this))
{
    // Makes Qt repaint the widget when the mouse enters or leaves, which the hover rule in its
    // style sheet relies on.
    setAttribute(Qt::WA_Hover);
    setObjectName(QStringLiteral("AiMenuItemWidget"));

    m_actionButton->setObjectName(m_name);
    m_actionButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    if (const AiActionData* action = findAiAction(m_name)) {
        m_iconName = action->iconName;
        m_actionButton->setText(action->menuText);
        m_actionButton->setToolTip(action->toolTip());
    }
    connect(m_actionButton, &QToolButton::clicked, this, &CAiMenuItemWidget::runAction);

    m_pinButton->setObjectName(QStringLiteral("AiActionPinButton"));
    m_pinButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(m_pinButton, &QToolButton::clicked, this, &CAiMenuItemWidget::togglePin);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_actionButton);
    layout->addItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_pinButton);

    // Comes last, because it needs both buttons and the icon name found above.
    ChangeAppearance();
}

void CAiMenuItemWidget::runAction()
{
    // The action may ask the user, and the plug-in be unloaded meanwhile.
    const QPointer<QMenu> menu = m_menu;
    // Passes the address of a QString, the form in which the toolbar's buttons hand over their
    // names. This widget may be gone when the call returns, so only the local pointer is used
    // after it.
    sdk::callback<CAiAsstModule::FloatyBtnExec>(&m_name);
    if (menu)
        menu->close();
}

void CAiMenuItemWidget::togglePin()
{
    m_pinned = !m_pinned;
    showPin(true);

    // The list is read afresh, since other items change it too. A newly pinned name goes to the
    // end: with Summarize and EnhanceWriting pinned, Translate becomes the third, and Summarize,
    // unpinned and pinned again, moves behind the others.
    QStringList pinned = RegGetPinActions();
    if (m_pinned)
        pinned.append(m_name);
    else
        pinned.removeAll(m_name);
    RegSetPinActions(pinned);
    HostFloatToolbarEntry17(HostFloatToolbarMgrEntry2(HostFloatToolbarMgrGet()));
}

// An unpinned item that is not hovered gets an empty icon instead of a hidden button, so the pin
// keeps its place in the layout.
void CAiMenuItemWidget::showPin(bool hovered)
{
    if (m_pinned)
        m_pinButton->setIcon(skinIcon(QStringLiteral("pin")));
    else
        m_pinButton->setIcon(hovered ? skinIcon(QStringLiteral("pin_cancel")) : QIcon());
}

void CAiMenuItemWidget::SetAiButtonIcon()
{
    m_actionButton->setIcon(skinIcon(m_iconName));
}

void CAiMenuItemWidget::ChangeAppearance()
{
    SetAiButtonIcon();
    showPin(false);
    setStyleSheet(QStringLiteral("QWidget:hover { background-color: %1; }").arg(HostSkinColorGet("Hover_BG").name()));
}

void CAiMenuItemWidget::enterEvent(QEvent* /*event*/)
{
    showPin(true);
}

void CAiMenuItemWidget::leaveEvent(QEvent* /*event*/)
{
    showPin(false);
}
