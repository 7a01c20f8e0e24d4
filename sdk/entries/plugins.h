#pragma once

/// \file
/// The host's other plug-ins and the tables that they export; see sdk/extension.h.

#include "sdk/entry.h"
#include "sdk/handles.h"

inline constexpr Entry<Category::Hft, 2, _t_ZT_ExtensionTable*(const char* name, int version)> HostHftFindExtension;
inline constexpr Entry<Category::Hft, 4, sdk::RawFunction(_t_ZT_ExtensionTable*, int slot)> HostHftGetEntry;
inline constexpr Entry<Category::Hft, 5, _t_ZT_ExtensionTable*(const char* name, int version, const wchar_t* plugin)>
    HostHftFindPluginExtension;

/// Loads a plug-in that the host has so far put off loading.
inline constexpr Entry<Category::Plugin, 0, bool(const wchar_t* plugin)> HostPluginLoad;
/// Non-zero when the plug-in may not be used.
inline constexpr Entry<Category::Plugin, 2, int(const wchar_t* plugin)> HostPluginEntry2;
