#pragma once

/// \file
/// The colours and icons of the host's current skin.

#include "sdk/entry.h"

#include <QColor>
#include <QIcon>

inline constexpr Entry<Category::SkinColor, 3, QColor(const char* name)> HostSkinColorGet;

inline constexpr Entry<Category::SkinImage, 2, void(QIcon* out, const wchar_t* name, int width, int height, int, int)>
    HostSkinImageGetIcon;
