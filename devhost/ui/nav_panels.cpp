#include "devhost/ui/nav_panels.h"

#include "devhost/ui/widgets.h"

#include <QActionGroup>
#include <QStackedWidget>
#include <QToolBar>

namespace devhost {

NavPanels::NavPanels()
    : m_rail(styledToolBar())
    , m_choice(new QActionGroup(this))
    , m_panel(new QFrame)
    , m_title(styledLabel("heading"))
    , m_contents(new QStackedWidget)
{
    m_choice->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    m_rail->setObjectName("navRail");
    m_rail->setOrientation(Qt::Vertical);
    m_rail->setIconSize({20, 20});
    m_panel->setObjectName("navPanel");
    m_panel->setFixedWidth(230);

    auto* inside = new QVBoxLayout(m_panel);
    inside->addWidget(m_title);
    inside->addWidget(m_contents, 1);
    QBoxLayout* layout = tightLayout(QBoxLayout::LeftToRight, this);
    layout->addWidget(m_rail);
    layout->addWidget(m_panel);
    m_rail->hide();
    m_panel->hide();
}

void NavPanels::add(const QString& name, const QString& title, const QIcon& icon, QWidget* content)
{
    QAction* button = m_choice->addAction(icon, title);
    button->setObjectName(name);
    button->setCheckable(true);
    m_buttons.insert(name, button);
    m_contents->addWidget(content);
    m_rail->addAction(button);
    m_rail->show();

    connect(button, &QAction::toggled, this, [this, title, content](bool open) {
        if (open) {
            m_title->setText(title);
            m_contents->setCurrentWidget(content);
        }
        m_panel->setVisible(!shownPanel().isEmpty());
    });
}

void NavPanels::showPanel(const QString& name, bool show)
{
    if (QAction* button = m_buttons.value(name))
        button->setChecked(show);
}

QString NavPanels::shownPanel() const
{
    for (const QAction* button : m_buttons) {
        if (button->isChecked())
            return button->objectName();
    }
    return {};
}

} // namespace devhost
