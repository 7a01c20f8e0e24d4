#pragma once

/// \file
/// The records through which the host reports events. A slot that is left null is not called.

#include "sdk/handles.h"

#include <cstddef>

/// The state of the main window; a combination of these bits.
enum _ZK_WindowState_ : int {
    kWindowMinimized = 1,
    kWindowMaximized = 2,
    kWindowFullScreen = 4,
    kWindowNormal = 8,
    kWindowRestored = 16, ///< Back from being minimized.
    kWindowLeftFullScreen = 32,
};

/// Events of the application and its main window.
struct _zk_appevent_callbacks_ {
    std::size_t size = sizeof(_zk_appevent_callbacks_);
    void* client = nullptr;
    void* reserved16 = nullptr;
    void (*OnActivate)(void* client, int active) = nullptr;
    void* reserved32[4] = {};
    void (*OnEnterFullScreen)(void* client) = nullptr;
    void (*OnExitFullScreen)(void* client) = nullptr;
    void* reserved80[5] = {};
    void (*OnShowRibbonFilePage)(void* client) = nullptr;
    void* reserved128 = nullptr;
    void (*OnCloseRibbonFilePage)(void* client) = nullptr;
    void* reserved144[9] = {};
    void (*MainFrameOnSize)(void* client) = nullptr;
    void* reserved224[11] = {};
    void (*OnSkinChange)(void* client, int) = nullptr;
    void* reserved320 = nullptr;
    void (*OnWindowStateChanged)(void* client, _ZK_WindowState_) = nullptr;
    void* reserved336[6] = {};
};
static_assert(sizeof(_zk_appevent_callbacks_) == 384);
static_assert(offsetof(_zk_appevent_callbacks_, OnActivate) == 24);
static_assert(offsetof(_zk_appevent_callbacks_, OnEnterFullScreen) == 64);
static_assert(offsetof(_zk_appevent_callbacks_, OnShowRibbonFilePage) == 120);
static_assert(offsetof(_zk_appevent_callbacks_, OnCloseRibbonFilePage) == 136);
static_assert(offsetof(_zk_appevent_callbacks_, MainFrameOnSize) == 216);
static_assert(offsetof(_zk_appevent_callbacks_, OnSkinChange) == 312);
static_assert(offsetof(_zk_appevent_callbacks_, OnWindowStateChanged) == 328);

/// Events of documents. An "other" document is a tab that holds no PDF.
struct _zk_docevent_callbacks_ {
    std::size_t size = sizeof(_zk_docevent_callbacks_);
    void* client = nullptr;
    void (*OnDocWillOpen)(void* client, _t_ZK_Document*) = nullptr;
    void (*OnDocDidOpen)(void* client, _t_ZK_Document*) = nullptr;
    void (*OnDocActivate)(void* client, _t_ZK_Document*) = nullptr;
    void (*OnDocDeactivate)(void* client, _t_ZK_Document*) = nullptr;
    void* reserved48[3] = {};
    void (*OnDocDidClose)(void* client, _t_ZK_Document*) = nullptr;
    void* reserved80[31] = {};
    void (*OnOtherDocActivate)(void* client) = nullptr;
    void (*OnOtherDocDeactivate)(void* client) = nullptr;
    void* reserved344[32] = {};
};
static_assert(sizeof(_zk_docevent_callbacks_) == 600);
static_assert(offsetof(_zk_docevent_callbacks_, OnDocDidClose) == 72);
static_assert(offsetof(_zk_docevent_callbacks_, OnOtherDocActivate) == 328);

/// Events of the page organizer.
struct _zk_ppoevent_callbacks_ {
    std::size_t size = sizeof(_zk_ppoevent_callbacks_);
    void* client = nullptr;
    void* reserved16[3] = {};
    void (*OnBeforeDeletePages)(void* client, _t_ZK_Document*, _t_ZT_WordArray* pageIndexes) = nullptr;
    void (*OnAfterDeletePages)(void* client, _t_ZK_Document*, _t_ZT_WordArray* pageIndexes) = nullptr;
    void* reserved56[18] = {};
};
static_assert(sizeof(_zk_ppoevent_callbacks_) == 200);
static_assert(offsetof(_zk_ppoevent_callbacks_, OnBeforeDeletePages) == 40);
