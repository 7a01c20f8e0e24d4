#pragma once

/// \file
/// How the plug-in calls the host.
///
/// Each function of the host is declared once, under sdk/entries/, and is then called like any other:
/// \code
/// inline constexpr Entry<Category::App, 36, QWidget*()> HostAppGetMainFrame;
///
/// QWidget* frame = HostAppGetMainFrame();
/// \endcode
/// A host binds its own functions to the same declarations, so both sides agree on numbers and signatures.
///
/// What holds for every entry:
/// - An entry that produces text writes it into a string that the caller made, given by the handle's address.
/// - What a `New`, `Create` or `Open` entry makes belongs to the caller; an sdk::Owned type stands beside it.
///   Every other handle is borrowed.
/// - A name that ends in a number (`HostDocumentEntry54`) is an entry whose effect is the host's own affair. The
///   plug-in only keeps its arguments and its place in the order of calls.
/// - Entries are called on the user-interface thread, unless their header says that workers call them too.

#include "sdk/category.h"

#include <QtGlobal>

namespace sdk {

/// The address of a host function, before it is given its signature.
using RawFunction = void (*)();

/// The table that the host hands over at set-up. Every other function of the host is found through it.
struct CoreManager {
    void* reserved;
    RawFunction (*findEntry)(int category, int selector, void* pluginId);
};

/// Asks the host for an entry. When it has none, logs that once and answers null.
RawFunction findEntry(Category category, int selector);

template<Category category, int selector, typename Signature>
struct Entry;

/// One function of the host. It is looked up at every call; one that the host lacks yields zero, null or nothing.
template<Category entryCategory, int entrySelector, typename Result, typename... Arguments>
struct Entry<entryCategory, entrySelector, Result(Arguments...)> {
    using Signature = Result(Arguments...);
    static constexpr Category category = entryCategory;
    static constexpr int selector = entrySelector;

    Result operator()(Arguments... arguments) const
    {
        const auto function = reinterpret_cast<Signature*>(findEntry(category, selector));
        return function ? function(static_cast<Arguments&&>(arguments)...) : Result();
    }
};

} // namespace sdk

using sdk::Category;
using sdk::Entry;

extern "C" {
/// The host's core manager, null until PISetupSDK() has run.
extern Q_DECL_EXPORT const sdk::CoreManager* _gpCoreHFTMgr;
/// The id that goes with every look-up. The plug-in never writes it.
extern Q_DECL_EXPORT void* _gPID;
}
