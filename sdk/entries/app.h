#pragma once

/// \file
/// The application: what it is, its folders, its open documents and its events.

#include "sdk/entry.h"
#include "sdk/handles.h"
#include "sdk/records/events.h"
#include "sdk/records/usage_event.h"

class QWidget;

inline constexpr Entry<Category::App, 1, void(_t_ZT_WideString** out)> HostAppGetTitle;
inline constexpr Entry<Category::App, 2, void(_t_ZT_WideString** out)> HostAppGetVersion;
inline constexpr Entry<Category::App, 3, bool()> HostAppIsEditingEdition;
inline constexpr Entry<Category::App, 4, bool()> HostAppIsDarkSkin;
inline constexpr Entry<Category::App, 5, void(_t_ZT_WideString** out)> HostAppGetTempFolder;
/// Ends in a separator.
inline constexpr Entry<Category::App, 261, void(_t_ZT_WideString** out)> HostAppGetAppFolder;
inline constexpr Entry<Category::App, 341, int()> HostAppIsContinuousMode;
inline constexpr Entry<Category::App, 6, void(sdk::UsageEvent)> HostAppReportEvent;

/// The main window that the user works in now.
inline constexpr Entry<Category::App, 36, QWidget*()> HostAppGetMainFrame;
inline constexpr Entry<Category::App, 22, int()> HostAppCountDocuments;
inline constexpr Entry<Category::App, 23, _t_ZK_Document*(int index)> HostAppGetDocument;
inline constexpr Entry<Category::App, 24, _t_ZK_Document*()> HostAppGetActiveDocument;
/// Called before a save that closes and reopens the document.
inline constexpr Entry<Category::App, 25, void(_t_ZK_Document*)> HostAppEntry25;
/// Zero when the floating assistant is to be hidden as a tab that is no PDF becomes active.
inline constexpr Entry<Category::App, 27, int()> HostAppEntry27;
/// Null once the last document has closed.
inline constexpr Entry<Category::App, 158, void*()> HostAppEntry158;
/// What the page's "openPlugin" does.
inline constexpr Entry<Category::App, 351, void()> HostAppEntry351;

/// The host keeps the address of these records, and calls into them until the plug-in is unloaded.
inline constexpr Entry<Category::App, 21, void(const _zk_appevent_callbacks_*)> HostAppRegisterAppEventHandler;
inline constexpr Entry<Category::App, 26, void(const _zk_docevent_callbacks_*)> HostAppRegisterDocEventHandler;
inline constexpr Entry<Category::App, 128, void(const _zk_ppoevent_callbacks_*)>
    HostAppRegisterPageOrganizerEventHandler;

/// Which of the service's regions the user is in; see sdk::kRegionChina.
inline constexpr Entry<Category::AppEx, 1, int()> HostAppExGetRegion;
/// The start-up gate: non-zero keeps the plug-in inactive.
inline constexpr Entry<Category::AppEx, 479, int(int)> HostAppExEntry479;

/// The language of the user interface, such as "en-US"; may be empty.
inline constexpr Entry<Category::Locale, 8, void(_t_ZT_WideString** out)> HostLocaleGetLanguage;

namespace sdk {

inline constexpr int kRegionChina = 0;
inline constexpr int kRegionGlobal = 1;

} // namespace sdk
