#include "devhost/ui/ribbon.h"

#include "devhost/ui/widgets.h"

#include <QAction>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>

namespace devhost {
namespace {

constexpr int kFileTab = 0;
constexpr int kFirstPageTab = 1;

QToolBar* buttonRow(Qt::ToolButtonStyle style, int iconSide)
{
    auto* row = styledToolBar();
    row->setToolButtonStyle(style);
    row->setIconSize({iconSide, iconSide});
    return row;
}

void insertButton(QToolBar* row, QAction* before, QAction* action)
{
    row->insertAction(before, action);
    row->widgetForAction(action)->setObjectName(action->objectName());
}

} // namespace

RibbonGroup::RibbonGroup(const QString& title)
    : m_buttons(buttonRow(Qt::ToolButtonTextUnderIcon, 24))
{
    setObjectName("ribbonGroup");
    QBoxLayout* layout = tightLayout(QBoxLayout::TopToBottom, this);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->addWidget(m_buttons, 0, Qt::AlignHCenter);
    layout->addWidget(styledLabel("caption", title), 0, Qt::AlignHCenter);
}

void RibbonGroup::add(QAction* action)
{
    insertButton(m_buttons, nullptr, action);
}

QList<QAction*> RibbonGroup::buttonActions() const
{
    return m_buttons->actions();
}

RibbonPage::RibbonPage()
    : m_layout(tightLayout(QBoxLayout::LeftToRight, this))
{
    m_layout->setContentsMargins(4, 6, 4, 5);
    m_layout->addStretch(1);
}

RibbonGroup& RibbonPage::addGroup(const QString& name, const QString& title)
{
    RibbonGroup*& group = m_groups[name];
    if (!group) {
        group = new RibbonGroup(title);
        m_layout->insertWidget(m_layout->count() - 1, group);
    }
    return *group;
}

Ribbon::Ribbon()
    : m_tabs(new QTabBar)
    , m_corner(buttonRow(Qt::ToolButtonTextBesideIcon, 18))
    , m_pages(new QStackedWidget)
{
    setObjectName("ribbon");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pages->setObjectName("ribbonPages");
    m_tabs->setObjectName("ribbonTabs");
    m_tabs->setDrawBase(false);
    m_tabs->setFocusPolicy(Qt::TabFocus);
    m_tabs->addTab("File");
    connect(m_tabs, &QTabBar::currentChanged, this, &Ribbon::showTab);

    QBoxLayout* top = tightLayout(QBoxLayout::LeftToRight);
    top->setContentsMargins(6, 2, 8, 0);
    top->addWidget(m_tabs);
    top->addStretch(1);
    top->addWidget(m_corner, 0, Qt::AlignVCenter);
    QBoxLayout* layout = tightLayout(QBoxLayout::TopToBottom, this);
    layout->addLayout(top);
    layout->addWidget(m_pages);
}

RibbonPage& Ribbon::addPage(const QString& name, const QString& title)
{
    if (RibbonPage* existing = findPage(name))
        return *existing;
    auto* page = new RibbonPage;
    page->setObjectName(name);
    m_pages->addWidget(page);
    if (m_tabs->addTab(title) == kFirstPageTab)
        m_tabs->setCurrentIndex(kFirstPageTab);
    return *page;
}

RibbonPage* Ribbon::findPage(const QString& name) const
{
    return static_cast<RibbonPage*>(m_pages->widget(pageNames().indexOf(name)));
}

QStringList Ribbon::pageNames() const
{
    QStringList names;
    for (int i = 0; i < m_pages->count(); ++i)
        names << m_pages->widget(i)->objectName();
    return names;
}

void Ribbon::selectPage(const QString& name)
{
    if (const int index = pageNames().indexOf(name); index >= 0)
        m_tabs->setCurrentIndex(kFirstPageTab + index);
}

QString Ribbon::currentPageName() const
{
    return pageNames().value(m_pages->currentIndex());
}

void Ribbon::addCornerAction(QAction* action)
{
    insertButton(m_corner, m_corner->actions().value(0), action);
    Q_EMIT cornerActionAdded(action);
}

QAction* Ribbon::findAction(const QString& name, const QString& group, const QString& page) const
{
    QList<QAction*> candidates;
    if (group.isEmpty() && page.isEmpty())
        candidates = m_corner->actions();
    for (const QString& pageName : page.isEmpty() ? pageNames() : QStringList(page)) {
        const RibbonPage* found = findPage(pageName);
        if (!found)
            continue;
        for (auto it = found->groups().begin(); it != found->groups().end(); ++it) {
            if (group.isEmpty() || it.key() == group)
                candidates += it.value()->buttonActions();
        }
    }
    for (QAction* action : qAsConst(candidates)) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

void Ribbon::setFilePageShown(bool shown)
{
    m_tabs->setCurrentIndex(shown ? kFileTab : kFirstPageTab + m_pages->currentIndex());
}

void Ribbon::showTab(int tab)
{
    const bool filePage = tab == kFileTab;
    if (!filePage)
        m_pages->setCurrentIndex(tab - kFirstPageTab);
    if (filePage == m_filePageShown)
        return;
    m_filePageShown = filePage;
    m_pages->setVisible(!filePage);
    Q_EMIT filePageToggled(filePage);
}

} // namespace devhost
