#pragma once

/// \file
/// Localised texts with values in them.

#include "sdk/entry.h"
#include "sdk/handles.h"

/// Formats as the wide printf does, with the next of the \p count values put in for each "%ls".
inline constexpr Entry<Category::Locale, 20,
                       void(_t_ZT_WideString** out, const wchar_t* format, const wchar_t* const* values, int count)>
    HostLocaleFormat;
