#pragma once

/// \file
/// How a button or a menu entry is described to the host. The reserved members keep the values given here.

#include <QIcon>
#include <QKeySequence>
#include <QString>

#include <cstddef>

class QObject;

/// An action that either invokes a slot of a receiver, or calls a function with its client data.
struct _ZK_ActionInfo_ {
    QString name;
    QString title;
    QString iconName; ///< For buttons of the floating toolbar.
    QString toolTip;
    QIcon icon;
    QKeySequence shortcut;
    void* reserved48[2] = {};
    QObject* receiver = nullptr;
    void* reserved72 = nullptr;
    const char* slot = nullptr; ///< In the form that Qt's SLOT macro gives.
    void* reserved88[2] = {};
    void* client = nullptr;
    void* reserved112[2] = {};
    bool reserved128 = true;
    void (*execute)(void* client) = nullptr;
    const char* reserved144 = "Default";
    QString ballIconName; ///< For entries of the assistant ball's menu.
};
static_assert(sizeof(_ZK_ActionInfo_) == 160);
static_assert(offsetof(_ZK_ActionInfo_, receiver) == 64);
static_assert(offsetof(_ZK_ActionInfo_, slot) == 80);
static_assert(offsetof(_ZK_ActionInfo_, client) == 104);
static_assert(offsetof(_ZK_ActionInfo_, execute) == 136);

/// A button in a group of a ribbon page.
struct _ZK_RibbonActionInfo_ {
    QString name;
    QString title;
    QString toolTip;
    QIcon firstIcon;
    QIcon secondIcon;
    int reserved40 = 3;
    QKeySequence shortcut;
    void* reserved56[2] = {};
    QObject* receiver = nullptr;
    void* reserved80[2] = {};
    const char* slot = nullptr; ///< In the form that Qt's SLOT macro gives.
    void* reserved104[2] = {};
    bool reserved120 = true;
    void* reserved128[4] = {};
    const char* reserved160 = "";
    QString reserved168;
};
static_assert(sizeof(_ZK_RibbonActionInfo_) == 176);
static_assert(offsetof(_ZK_RibbonActionInfo_, shortcut) == 48);
static_assert(offsetof(_ZK_RibbonActionInfo_, receiver) == 72);
static_assert(offsetof(_ZK_RibbonActionInfo_, slot) == 96);
static_assert(offsetof(_ZK_RibbonActionInfo_, reserved160) == 160);
