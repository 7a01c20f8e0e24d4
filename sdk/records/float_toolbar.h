#pragma once

#include "sdk/handles.h"

#include <cstddef>

/// How the host lets a plug-in add its buttons each time a floating toolbar is built.
struct _zk_floattoolbar_callbacks_ {
    std::size_t size = sizeof(_zk_floattoolbar_callbacks_);
    void* client = nullptr;
    void (*OnBuildFloatToolBar)(void* client, _t_ZK_FloatToolbar*) = nullptr;
    void (*OnFloatToolBarNotify)(void* client, _t_ZK_FloatToolbar*) = nullptr;
};
static_assert(sizeof(_zk_floattoolbar_callbacks_) == 32);
