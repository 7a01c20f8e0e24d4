#include "devhost/core/facts.h"

#include "devhost/core/entry_table.h"
#include "devhost/core/strings.h"

namespace devhost {

void bindFacts(EntryTable& table, const Facts& facts)
{
    using Out = _t_ZT_WideString**;
    table.bind<HostAppGetTitle>([&facts](Out out) { assign(out, facts.title); });
    table.bind<HostAppGetVersion>([&facts](Out out) { assign(out, facts.version); });
    table.bind<HostLocaleGetLanguage>([&facts](Out out) { assign(out, facts.language); });
    table.bind<HostAppGetAppFolder>([&facts](Out out) { assign(out, facts.appFolder + '/'); });
    table.bind<HostAppGetTempFolder>([&facts](Out out) { assign(out, facts.temporaryFolder); });
    table.bind<HostAppExGetRegion>([&facts] { return facts.region; });
    table.bind<HostAppIsEditingEdition>([&facts] { return facts.editingEdition; });
    table.bind<HostAppIsDarkSkin>([&facts] { return facts.darkSkin; });
    table.bind<HostAppIsContinuousMode>([&facts] { return facts.continuousMode; });

    table.answer<HostAppExEntry479>(0); // The gate is open.
    table.ignore<HostAppReportEvent>(); // No statistics are kept.
}

} // namespace devhost
