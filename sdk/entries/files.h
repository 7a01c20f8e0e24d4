#pragma once

/// \file
/// Files as the host reads and writes them.

#include "sdk/entry.h"
#include "sdk/handles.h"
#include "sdk/owned.h"

inline constexpr Entry<Category::FileRead, 0, quint32(_t_ZT_FileRead*)> HostFileReadGetSize;
/// False unless all \p size bytes were read.
inline constexpr Entry<Category::FileRead, 1, bool(_t_ZT_FileRead*, void* buffer, quint32 offset, quint32 size)>
    HostFileReadReadBlock;

inline constexpr Entry<Category::FileStream, 0, _t_ZT_FileStream*(const wchar_t* path, int mode, void* allocator)>
    HostFileStreamOpen;
inline constexpr Entry<Category::FileStream, 1, void(_t_ZT_FileStream*)> HostFileStreamRelease;

namespace sdk {

using FileStream = Owned<_t_ZT_FileStream, HostFileStreamRelease>;

} // namespace sdk
