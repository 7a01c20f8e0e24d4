#pragma once

#include <cstddef>

class QIcon;
class QWidget;

/// How the host asks a task pane for its name, title and window, and tells it what happens to them.
struct _zk_taskpaneview_callbacks_ {
    std::size_t size = sizeof(_zk_taskpaneview_callbacks_);
    void* client = nullptr;
    const char* (*OnTaskPaneViewGetName)(void* client) = nullptr;
    const wchar_t* (*OnTaskPaneViewGetTitle)(void* client) = nullptr;
    const wchar_t* (*OnTaskPaneViewGetDropMenuItemText)(void* client) = nullptr;
    const wchar_t* (*OnTaskPaneViewGetDropMenuItemTip)(void* client) = nullptr;
    QWidget* (*OnTaskPaneViewCreateHwnd)(void* client, QWidget* parent) = nullptr;
    void (*OnTaskPaneViewDestroyHwnd)(void* client, QWidget*) = nullptr;
    QIcon* (*OnTaskPaneViewGetBigIcon)(void* client) = nullptr;
    QIcon* (*OnTaskPaneViewGetSmallIcon)(void* client) = nullptr;
    void (*OnTaskPaneViewOnActive)(void* client, QWidget*) = nullptr;
    void (*OnTaskPaneViewOnDestroy)(void* client) = nullptr;
    void (*OnTaskPaneViewOnShowTaskPane)(void* client, QWidget*, int show) = nullptr;
    bool (*OnTaskPaneViewCanClose)(void* client) = nullptr;
    bool (*OnTaskPanelViewIsShowInMenu)(void* client) = nullptr;
};
static_assert(sizeof(_zk_taskpaneview_callbacks_) == 120);
