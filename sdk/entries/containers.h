/*
 * Declares the host's container functions and an owning wrapper for each container type. A
 * container is made by its New entry, passed to the host or filled and read here, and destroyed by
 * its wrapper. What its pointers refer to must stay alive as long as it is in use.
 */
#pragma once

/// \file
/// Arrays and maps that carry lists to and from the host. They do not own what their pointers point at.

#include "sdk/entry.h"
#include "sdk/handles.h"
#include "sdk/owned.h"
#include "sdk/records/geometry.h"

inline constexpr Entry<Category::PtrArray, 0, _t_ZT_PtrArray*()> HostPtrArrayNew;
// Not for the array from HostAppExCollectAttachments, which goes back through
// HostAppExReleaseAttachments.
inline constexpr Entry<Category::PtrArray, 1, void(_t_ZT_PtrArray*)> HostPtrArrayDestroy;
inline constexpr Entry<Category::PtrArray, 2, int(_t_ZT_PtrArray*)> HostPtrArrayGetSize;
// The caller casts to the type that was put in, which nothing checks. Indexes start at 0, so with
// a size of 3 the last is 2.
inline constexpr Entry<Category::PtrArray, 6, void*(_t_ZT_PtrArray*, int index)> HostPtrArrayGetAt;
inline constexpr Entry<Category::PtrArray, 7, void(_t_ZT_PtrArray*, void* item)> HostPtrArrayAdd;

inline constexpr Entry<Category::WordArray, 0, _t_ZT_WordArray*()> HostWordArrayNew;
inline constexpr Entry<Category::WordArray, 1, void(_t_ZT_WordArray*)> HostWordArrayDestroy;
inline constexpr Entry<Category::WordArray, 2, int(_t_ZT_WordArray*)> HostWordArrayGetSize;
// Items are 16 bits wide, so 65535 is the largest value.
inline constexpr Entry<Category::WordArray, 6, quint16(_t_ZT_WordArray*, int index)> HostWordArrayGetAt;

inline constexpr Entry<Category::WideStringArray, 0, _t_ZT_WideStringArray*()> HostWideStringArrayNew;
inline constexpr Entry<Category::WideStringArray, 1, void(_t_ZT_WideStringArray*)> HostWideStringArrayDestroy;

inline constexpr Entry<Category::FloatRectArray, 0, _t_ZT_FloatRectArray*()> HostFloatRectArrayNew;
inline constexpr Entry<Category::FloatRectArray, 1, void(_t_ZT_FloatRectArray*)> HostFloatRectArrayDestroy;
// The rectangle is passed by value, so the caller's own may go out of scope afterwards.
inline constexpr Entry<Category::FloatRectArray, 7, void(_t_ZT_FloatRectArray*, __ZT_FloatRect__)>
    HostFloatRectArrayAdd;

inline constexpr Entry<Category::Map, 0, _t_ZT_Map*(int sizeHint)> HostMapNew;
inline constexpr Entry<Category::Map, 1, void(_t_ZT_Map*)> HostMapDestroy;
// Key and value are both void pointers, so swapping them still compiles.
inline constexpr Entry<Category::Map, 2, void(_t_ZT_Map*, void* key, void* value)> HostMapSetAt;

namespace sdk {

using FloatRectArray = Owned<_t_ZT_FloatRectArray, HostFloatRectArrayDestroy>;
using Map = Owned<_t_ZT_Map, HostMapDestroy>;
using PtrArray = Owned<_t_ZT_PtrArray, HostPtrArrayDestroy>;
using WideStringArray = Owned<_t_ZT_WideStringArray, HostWideStringArrayDestroy>;
using WordArray = Owned<_t_ZT_WordArray, HostWordArrayDestroy>;

} // namespace sdk
