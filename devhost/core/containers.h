#pragma once

#include "devhost/core/live_objects.h"
#include "sdk/records/geometry.h"

#include <map>
#include <vector>

struct _t_ZT_PtrArray : devhost::Counted<_t_ZT_PtrArray> {
    std::vector<void*> items;
};

struct _t_ZT_WordArray : devhost::Counted<_t_ZT_WordArray> {
    std::vector<quint16> items;
};

struct _t_ZT_FloatRectArray : devhost::Counted<_t_ZT_FloatRectArray> {
    std::vector<__ZT_FloatRect__> items;
};

/// No entry puts anything into it.
struct _t_ZT_WideStringArray : devhost::Counted<_t_ZT_WideStringArray> {
};

struct _t_ZT_Map : devhost::Counted<_t_ZT_Map> {
    std::map<void*, void*> items;
};

namespace devhost {

class EntryTable;

void bindContainers(EntryTable& table);

} // namespace devhost
