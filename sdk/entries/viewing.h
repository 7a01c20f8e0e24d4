#pragma once

/// \file
/// Bringing something before the user: a page of a document, the full screen, the preferences.

#include "sdk/entry.h"
#include "sdk/handles.h"

/// Null when the document has no view of that index.
inline constexpr Entry<Category::Document, 22, _t_ZK_DocView*(_t_ZK_Document*, int index)> HostDocumentGetDocView;
inline constexpr Entry<Category::DocView, 10, void(_t_ZK_DocView*, int pageIndex)> HostDocViewGotoPage;

/// The host may put off reading a page's contents until the page is shown.
inline constexpr Entry<Category::Page, 3, bool(_t_ZK_Page*)> HostPageIsParsed;
inline constexpr Entry<Category::Page, 4, void(_t_ZK_Page*)> HostPageParse;

inline constexpr Entry<Category::App, 90, void()> HostAppToggleFullScreen;
/// Opens the preferences at the page with that localised title.
inline constexpr Entry<Category::App, 91, void(const wchar_t* pageTitle)> HostAppShowPreferences;
