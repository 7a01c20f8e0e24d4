#include "devhost/ui/plugin_actions.h"

#include "devhost/ui/icons.h"

#include <QAction>

namespace devhost {
namespace {

template<typename Info>
QAction* describedAction(const Info& info, std::initializer_list<QIcon> icons, QObject* parent)
{
    auto* action = new QAction(info.title, parent);
    action->setObjectName(info.name);
    action->setToolTip(info.toolTip);
    action->setShortcut(info.shortcut);
    for (const QIcon& candidate : icons) {
        if (action->icon().isNull())
            action->setIcon(candidate);
    }
    if (info.receiver && info.slot)
        QObject::connect(action, SIGNAL(triggered()), info.receiver, info.slot);
    return action;
}

} // namespace

QAction* makeAction(const _ZK_ActionInfo_& info, QObject* parent)
{
    QAction* action =
        describedAction(info, {info.icon, icon(info.iconName), icon(info.ballIconName), icon(info.name)}, parent);
    if (info.execute)
        QObject::connect(action, &QAction::triggered,
                         [execute = info.execute, client = info.client] { execute(client); });
    return action;
}

QAction* makeAction(const _ZK_RibbonActionInfo_& info, QObject* parent)
{
    return describedAction(info, {info.firstIcon, info.secondIcon, icon(info.name)}, parent);
}

} // namespace devhost
