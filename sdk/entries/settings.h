#pragma once

/// \file
/// The user's settings, which the host keeps.

#include "sdk/entry.h"
#include "sdk/handles.h"

#include <QString>
#include <QVariant>

inline constexpr Entry<Category::Config, 1, bool(const wchar_t* section, const wchar_t* key, int value)>
    HostConfigWriteInt;
inline constexpr Entry<Category::Config, 2, bool(const wchar_t* section, const wchar_t* key, const wchar_t* value)>
    HostConfigWriteString;
inline constexpr Entry<Category::Config, 4, int(const wchar_t* section, const wchar_t* key, int fallback)>
    HostConfigReadInt;
inline constexpr Entry<Category::Config, 5,
                       void(const wchar_t* section, const wchar_t* key, const wchar_t* fallback,
                            _t_ZT_WideString** out)>
    HostConfigReadString;

/// Reads a value under a registry-style key, whose parts are joined by backslashes.
inline constexpr Entry<Category::App, 300, void(const wchar_t* key, const wchar_t* name, _t_ZT_WideString** out)>
    HostAppReadRegistryString;
/// Writes to the process's default QSettings, below the group of the host's mode: "Continuous" or "Classic".
inline constexpr Entry<Category::App, 347, void(const QString& section, const QString& key, const QVariant& value)>
    HostAppWriteSetting;
inline constexpr Entry<Category::App, 348,
                       QVariant(const QString& section, const QString& key, const QVariant& fallback)>
    HostAppReadSetting;
