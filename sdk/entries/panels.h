#pragma once

/// \file
/// Task panes at the right of the main window, and the navigation panels beside a document.

#include "sdk/entry.h"
#include "sdk/handles.h"
#include "sdk/records/task_pane.h"

class QWidget;

/// The host keeps the record's address, and there is no way to withdraw it.
inline constexpr Entry<Category::App, 60, void(const _zk_taskpaneview_callbacks_*)> HostAppRegisterTaskPane;
/// A pane that is shown for the first time has its window made before this returns.
inline constexpr Entry<Category::App, 61, void(const char* name, bool show)> HostAppShowTaskPane;
inline constexpr Entry<Category::App, 62, void(int width)> HostAppSetTaskPaneWidth;

inline constexpr Entry<Category::NavPanel, 0, _t_ZK_NavPanelMgr*(QWidget* documentWindow)> HostNavPanelGetManager;
inline constexpr Entry<Category::NavPanel, 1, void(_t_ZK_NavPanelMgr*, const char* panel, bool show)> HostNavPanelShow;
inline constexpr Entry<Category::NavPanel, 2, bool(_t_ZK_NavPanelMgr*, const char* panel)> HostNavPanelHasPanel;
/// Whether the panel takes part when an annotation is added.
inline constexpr Entry<Category::NavPanel, 14, bool(_t_ZK_NavPanelMgr*, const char* panel)> HostNavPanelEntry14;
