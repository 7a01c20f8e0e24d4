#pragma once

/// \file
/// Pictures in memory. Workers call these too.

#include "sdk/entry.h"
#include "sdk/handles.h"
#include "sdk/owned.h"
#include "sdk/records/geometry.h"

class QPainter;
struct _t_ZT_BitmapDevice;

inline constexpr Entry<Category::Bitmap, 0, _t_ZT_Bitmap*()> HostBitmapNew;
inline constexpr Entry<Category::Bitmap, 1, void(_t_ZT_Bitmap*)> HostBitmapDestroy;
inline constexpr Entry<Category::Bitmap, 2, int(_t_ZT_Bitmap*)> HostBitmapGetWidth;
inline constexpr Entry<Category::Bitmap, 3, int(_t_ZT_Bitmap*)> HostBitmapGetHeight;
inline constexpr Entry<Category::Bitmap, 4, bool(_t_ZT_Bitmap*, _t_ZT_DIBSource*)> HostBitmapLoadSource;
/// A new bitmap of part of this one, or null. Rows count from the bottom edge, so top is the larger number.
inline constexpr Entry<Category::Bitmap, 5, _t_ZT_Bitmap*(_t_ZT_Bitmap*, const sdk::IntRect*)> HostBitmapCloneRect;

/// The painter that draws on the device, and belongs to it; may be null.
inline constexpr Entry<Category::BitmapDevice, 0, QPainter*(_t_ZT_BitmapDevice*)> HostBitmapDeviceGetPainter;

inline constexpr Entry<Category::DibSource, 0, void(_t_ZT_DIBSource*)> HostDibSourceRelease;

/// The bytes of an image file, which the caller frees. Two zeros choose the host's default format.
inline constexpr Entry<Category::Codec, 1,
                       bool(_t_ZT_Bitmap*, unsigned char** bytes, int* size, int format, int options)>
    HostCodecEncodeBitmap;
inline constexpr Entry<Category::Codec, 2, void(unsigned char*)> HostCodecFreeBuffer;

namespace sdk {

using Bitmap = Owned<_t_ZT_Bitmap, HostBitmapDestroy>;
using CodecBuffer = Owned<unsigned char, HostCodecFreeBuffer>;
using DibSource = Owned<_t_ZT_DIBSource, HostDibSourceRelease>;

} // namespace sdk
