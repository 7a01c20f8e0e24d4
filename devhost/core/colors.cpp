#include "devhost/core/colors.h"

#include "devhost/core/entry_table.h"
#include "sdk/entries/annotations.h"

namespace devhost {
namespace {

template<int shift>
int component(quint32 color)
{
    return static_cast<quint8>(color >> shift);
}

} // namespace

void bindColors(EntryTable& table)
{
    table.bind<HostColorRefGetRed>(component<0>);
    table.bind<HostColorRefGetGreen>(component<8>);
    table.bind<HostColorRefGetBlue>(component<16>);
}

} // namespace devhost
