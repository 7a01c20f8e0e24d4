#pragma once

/// \file
/// The ribbon and the menu of the floating assistant ball.

#include "sdk/entry.h"
#include "sdk/handles.h"
#include "sdk/records/actions.h"

class QAction;
class QWidget;

/// Null for a window without a ribbon. A null window stands for the current one.
inline constexpr Entry<Category::App, 80, _t_ZK_RibbonBar*(QWidget* mainWindow)> HostAppGetRibbonBar;
inline constexpr Entry<Category::RibbonBar, 1, void(_t_ZK_RibbonBar*, const char* page)> HostRibbonBarSelectPage;

inline constexpr Entry<Category::Ribbon, 9, _t_ZK_RibbonPage*(const QString* page)> HostRibbonFindPage;
inline constexpr Entry<Category::Ribbon, 11, _t_ZK_RibbonGroup*(_t_ZK_RibbonPage*, const QString* group)>
    HostRibbonFindGroup;
inline constexpr Entry<Category::Ribbon, 13, QAction*(_t_ZK_RibbonGroup*, _ZK_RibbonActionInfo_, int, int)>
    HostRibbonAddAction;
inline constexpr Entry<Category::Ribbon, 18, QAction*(const QString* action, const QString* group, const QString* page)>
    HostRibbonFindAction;
/// Called before a smart command looks for an action or turns to the action wizard.
inline constexpr Entry<Category::Ribbon, 41, void()> HostRibbonEntry41;

/// Called once an action has been added to the group.
inline constexpr Entry<Category::RibbonItem, 13, void(const QString* page, const QString* group)> HostRibbonItemEntry13;
/// Adds a button to the ribbon itself, outside its pages.
inline constexpr Entry<Category::RibbonItem, 15, QAction*(int, _ZK_ActionInfo_, int, QWidget* mainWindow)>
    HostRibbonItemAddAction;

inline constexpr Entry<Category::BallMenu, 34, void(_ZK_ActionInfo_)> HostBallMenuAddAction;
