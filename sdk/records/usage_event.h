#pragma once

#include "sdk/handles.h"

#include <cstddef>

namespace sdk {

/// Tells the host's usage statistics that a button was pressed. The strings stay the caller's.
struct UsageEvent {
    _t_ZT_WideString* buttonId = nullptr;
    void* reserved8[2] = {};
    _t_ZT_WideString* kind = nullptr;
    void* reserved32 = nullptr;
    _t_ZT_WideString* description = nullptr;
    _t_ZT_WideString* detail = nullptr;
    void* reserved56[5] = {};
};
static_assert(sizeof(UsageEvent) == 96);
static_assert(offsetof(UsageEvent, kind) == 24);
static_assert(offsetof(UsageEvent, description) == 40);

} // namespace sdk
