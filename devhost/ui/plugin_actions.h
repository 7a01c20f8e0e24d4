#pragma once

/// \file
/// Turns the plug-in's descriptions of buttons and menu entries into actions, named as it names them.

#include "sdk/records/actions.h"

class QAction;

namespace devhost {

QAction* makeAction(const _ZK_ActionInfo_& info, QObject* parent);
QAction* makeAction(const _ZK_RibbonActionInfo_& info, QObject* parent);

} // namespace devhost
