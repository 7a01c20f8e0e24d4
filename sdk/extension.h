#pragma once

/// \file
/// How the plug-in calls the host's other plug-ins, each of which exports a table of functions.
///
/// A sibling, or one of its functions, may well be absent, so these are found first and then called:
/// \code
/// if (const auto recognize = OcrExtRecognize.in(sdk::findTable(OcrExt)))
///     recognize(HostAppGetMainFrame(), 0, 1);
/// \endcode

#include "sdk/entries/plugins.h"

namespace sdk {

/// The name under which a sibling plug-in exports its table.
struct Extension {
    const char* name;
    int version;
    const wchar_t* plugin; ///< The sibling's internal name, as HostPluginLoad takes it.
};

/// The sibling's table, or null.
inline _t_ZT_ExtensionTable* findTable(const Extension& extension)
{
    return HostHftFindExtension(extension.name, extension.version);
}

/// The same, asking for the table of that very plug-in.
inline _t_ZT_ExtensionTable* findPluginTable(const Extension& extension)
{
    return HostHftFindPluginExtension(extension.name, extension.version, extension.plugin);
}

/// One function of a sibling's table.
template<const Extension& entryExtension, int entrySlot, typename EntrySignature>
struct ExtensionEntry {
    using Signature = EntrySignature;
    static constexpr const Extension& extension = entryExtension;
    static constexpr int slot = entrySlot;

    /// The function, or null when \p table is null or lacks it.
    Signature* in(_t_ZT_ExtensionTable* table) const
    {
        return table ? reinterpret_cast<Signature*>(HostHftGetEntry(table, slot)) : nullptr;
    }
};

} // namespace sdk

using sdk::Extension;
using sdk::ExtensionEntry;
