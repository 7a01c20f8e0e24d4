#pragma once

/// \file
/// Rectangles and matrices. Workers call these too.

#include "sdk/entry.h"
#include "sdk/records/geometry.h"

/// True for a rectangle without area.
inline constexpr Entry<Category::FloatRect, 0, bool(__ZT_FloatRect__)> HostFloatRectIsEmpty;
inline constexpr Entry<Category::FloatRect, 1, float(__ZT_FloatRect__)> HostFloatRectGetWidth;
inline constexpr Entry<Category::FloatRect, 2, float(__ZT_FloatRect__)> HostFloatRectGetHeight;
/// Puts the smaller coordinates into left and bottom.
inline constexpr Entry<Category::FloatRect, 3, void(__ZT_FloatRect__*)> HostFloatRectNormalize;
inline constexpr Entry<Category::FloatRect, 4, void(__ZT_FloatRect__*, __ZT_FloatRect__ other)> HostFloatRectIntersect;
inline constexpr Entry<Category::FloatRect, 5, void(__ZT_FloatRect__*, __ZT_FloatRect__ other)> HostFloatRectUnion;
inline constexpr Entry<Category::FloatRect, 6, void(__ZT_FloatRect__*, float dx, float dy)> HostFloatRectInflate;
inline constexpr Entry<Category::FloatRect, 7, void(__ZT_FloatRect__*, __ZT_AffineMatrix__)> HostFloatRectTransform;
/// Whether the two stand for the same area.
inline constexpr Entry<Category::FloatRect, 8, bool(__ZT_FloatRect__, __ZT_FloatRect__ other)> HostFloatRectCompare;
/// Whether \p other counts as lying in the first.
inline constexpr Entry<Category::FloatRect, 9, bool(__ZT_FloatRect__, __ZT_FloatRect__ other)> HostFloatRectTestRect;

inline constexpr Entry<Category::Matrix, 0, __ZT_AffineMatrix__(__ZT_AffineMatrix__)> HostMatrixInvert;
inline constexpr Entry<Category::Matrix, 1, __ZT_FloatRect__(__ZT_AffineMatrix__, __ZT_FloatRect__)>
    HostMatrixTransformRect;
