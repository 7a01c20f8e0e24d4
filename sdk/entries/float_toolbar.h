#pragma once

/// \file
/// The toolbar that the host floats over selected text.

#include "sdk/entry.h"
#include "sdk/handles.h"
#include "sdk/records/actions.h"
#include "sdk/records/float_toolbar.h"

class QToolButton;

/// The host copies the record and owns the handler.
inline constexpr Entry<Category::FloatToolbarHandler, 0, _t_ZK_FloatToolbarHandler*(const _zk_floattoolbar_callbacks_*)>
    HostFloatToolbarHandlerNew;

inline constexpr Entry<Category::FloatToolbarMgr, 0, _t_ZK_FloatToolbarMgr*()> HostFloatToolbarMgrGet;
inline constexpr Entry<Category::FloatToolbarMgr, 1, _t_ZK_FloatToolbar*(_t_ZK_FloatToolbarMgr*, const wchar_t* name)>
    HostFloatToolbarMgrGetToolbar;
/// The toolbar that is showing.
inline constexpr Entry<Category::FloatToolbarMgr, 2, _t_ZK_FloatToolbar*(_t_ZK_FloatToolbarMgr*)>
    HostFloatToolbarMgrEntry2;

inline constexpr Entry<Category::FloatToolbar, 0, void(_t_ZK_FloatToolbar*, _t_ZK_FloatToolbarHandler*)>
    HostFloatToolbarAttachHandler;
inline constexpr Entry<Category::FloatToolbar, 3, QToolButton*(_t_ZK_FloatToolbar*, _ZK_ActionInfo_, int position)>
    HostFloatToolbarAddButton;
/// Shows the toolbar with the buttons that were added.
inline constexpr Entry<Category::FloatToolbar, 6, void(_t_ZK_FloatToolbar*)> HostFloatToolbarEntry6;
/// Has the toolbar built again, through its handlers.
inline constexpr Entry<Category::FloatToolbar, 17, void(_t_ZK_FloatToolbar*)> HostFloatToolbarEntry17;
