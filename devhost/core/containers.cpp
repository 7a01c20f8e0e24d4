#include "devhost/core/containers.h"

#include "devhost/core/entry_table.h"
#include "sdk/entries/containers.h"

namespace devhost {
namespace {

template<typename Array>
int sizeOf(Array* array)
{
    return static_cast<int>(array->items.size());
}

template<typename Array, typename Item>
Item itemAt(Array* array, int index)
{
    return index >= 0 && index < sizeOf(array) ? array->items[static_cast<std::size_t>(index)] : Item();
}

template<typename Array, typename Item>
void append(Array* array, Item item)
{
    array->items.push_back(item);
}

} // namespace

void bindContainers(EntryTable& table)
{
    table.bind<HostPtrArrayNew>(create<_t_ZT_PtrArray>);
    table.bind<HostPtrArrayDestroy>(destroy<_t_ZT_PtrArray>);
    table.bind<HostPtrArrayGetSize>(sizeOf<_t_ZT_PtrArray>);
    table.bind<HostPtrArrayGetAt>(itemAt<_t_ZT_PtrArray, void*>);
    table.bind<HostPtrArrayAdd>(append<_t_ZT_PtrArray, void*>);

    table.bind<HostWordArrayNew>(create<_t_ZT_WordArray>);
    table.bind<HostWordArrayDestroy>(destroy<_t_ZT_WordArray>);
    table.bind<HostWordArrayGetSize>(sizeOf<_t_ZT_WordArray>);
    table.bind<HostWordArrayGetAt>(itemAt<_t_ZT_WordArray, quint16>);

    table.bind<HostWideStringArrayNew>(create<_t_ZT_WideStringArray>);
    table.bind<HostWideStringArrayDestroy>(destroy<_t_ZT_WideStringArray>);

    table.bind<HostFloatRectArrayNew>(create<_t_ZT_FloatRectArray>);
    table.bind<HostFloatRectArrayDestroy>(destroy<_t_ZT_FloatRectArray>);
    table.bind<HostFloatRectArrayAdd>(append<_t_ZT_FloatRectArray, __ZT_FloatRect__>);

    table.bind<HostMapNew>([](int) { return create<_t_ZT_Map>(); });
    table.bind<HostMapDestroy>(destroy<_t_ZT_Map>);
    table.bind<HostMapSetAt>([](_t_ZT_Map* map, void* key, void* value) { map->items[key] = value; });
}

} // namespace devhost
