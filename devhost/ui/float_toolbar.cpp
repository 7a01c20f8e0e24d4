#include "devhost/ui/float_toolbar.h"

#include "devhost/ui/icons.h"
#include "devhost/ui/plugin_actions.h"
#include "devhost/ui/widgets.h"

#include <QAction>

#include <utility>

namespace devhost {
namespace {

constexpr int kGap = 8;

} // namespace

FloatToolbar::FloatToolbar()
    : m_layout(new QHBoxLayout(this))
{
    setObjectName("floatToolbar");
    setAttribute(Qt::WA_NoMousePropagation);
    m_layout->setContentsMargins(4, 4, 4, 4);
    m_layout->setSpacing(2);

    QToolButton* copy = insertButton(0);
    copy->setObjectName("FloatBar_Copy");
    copy->setIcon(icon("copy"));
    copy->setToolTip("Copy");
    connect(copy, &QToolButton::clicked, this, &FloatToolbar::copyRequested);
    connect(copy, &QToolButton::clicked, this, &QWidget::hide);
}

_t_ZK_FloatToolbarHandler* FloatToolbar::newHandler(const _zk_floattoolbar_callbacks_& callbacks)
{
    return &m_handlers.emplace_back(_t_ZK_FloatToolbarHandler{callbacks});
}

void FloatToolbar::clear()
{
    hide();
    removeButtons();
    m_attached.clear();
    m_handlers.clear();
}

void FloatToolbar::popUp(QWidget* area, const QRect& selection)
{
    if (parentWidget() != area)
        setParent(area);
    m_selection = selection;
    // Shown first, so that it stays hidden when a handler does away with the selection.
    show();
    raise();
    rebuild();
}

void FloatToolbar::rebuild()
{
    removeButtons();
    for (std::size_t i = 0; i < m_attached.size(); ++i) {
        const _zk_floattoolbar_callbacks_ callbacks = m_attached[i]->callbacks;
        if (callbacks.OnBuildFloatToolBar)
            callbacks.OnBuildFloatToolBar(callbacks.client, this);
    }
    place();
}

void FloatToolbar::place()
{
    adjustSize();
    if (!parentWidget())
        return;
    const QRect room = parentWidget()->rect().adjusted(kGap, kGap, -kGap - width(), -kGap - height());
    const int above = m_selection.top() - kGap - height();
    move(qBound(room.left(), m_selection.center().x() - width() / 2, room.right()),
         qBound(room.top(), above >= room.top() ? above : m_selection.bottom() + kGap, room.bottom()));
}

QToolButton* FloatToolbar::addButton(const _ZK_ActionInfo_& info, int position)
{
    QToolButton* button =
        insertButton(static_cast<int>(std::distance(m_buttons.begin(), m_buttons.upper_bound(position))));
    m_buttons.emplace(position, button);

    // Not as the button's default action, which would override the menu that the plug-in may give it.
    QAction* action = makeAction(info, button);
    button->setObjectName(info.name);
    button->setIcon(action->icon());
    button->setToolTip(info.toolTip);
    connect(button, &QToolButton::clicked, this, &QWidget::hide);
    connect(button, &QToolButton::clicked, action, &QAction::trigger);
    button->show();
    return button;
}

QToolButton* FloatToolbar::insertButton(int index)
{
    auto* button = new QToolButton(this);
    button->setIconSize({20, 20});
    button->setFocusPolicy(Qt::NoFocus);
    m_layout->insertWidget(index, button);
    return button;
}

void FloatToolbar::removeButtons()
{
    // One of them may be in the middle of a click, or showing its menu.
    for (const auto& [position, button] : std::exchange(m_buttons, {})) {
        m_layout->removeWidget(button);
        button->hide();
        button->setObjectName({});
        button->deleteLater();
    }
}

} // namespace devhost
