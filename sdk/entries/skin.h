#pragma once

/// \file
/// The colours and icons of the host's current skin.

#include "sdk/entry.h"
#include "sdk/handles.h"

#include <QColor>
#include <QIcon>

namespace sdk {

enum class Theme : int { Dark = 0, Light = 1 };

/// As the colour of an icon: the icon keeps the colours that the skin gives it.
inline constexpr QRgb kSkinIconColor = 0xFFFFFFFF;

} // namespace sdk

inline constexpr Entry<Category::SkinColor, 3, QColor(const char* name)> HostSkinColorGet;
/// The colour in either theme, whichever is active. The alpha byte means nothing.
inline constexpr Entry<Category::SkinColor, 4, void(QRgb* out, const char* name, sdk::Theme)> HostSkinColorGetForTheme;

inline constexpr Entry<Category::SkinImage, 2, void(QIcon* out, const wchar_t* name, int width, int height, int, int)>
    HostSkinImageGetIcon;
/// A new bitmap of the icon in one colour, which the caller destroys; null when there is no such icon.
inline constexpr Entry<Category::SkinImage, 3, _t_ZT_Bitmap*(const wchar_t* name, int width, int height, QRgb color)>
    HostSkinImageRenderBitmap;
