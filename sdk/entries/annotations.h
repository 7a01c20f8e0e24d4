/*
 * Declares the host functions for annotations, their popups, dates, colours and undo items, and an
 * owning wrapper for dates. Each Entry joins a category, a number and a signature. Numbers count
 * within their category: 0 is HostAnnotGetPage under Annot and HostAnnotMgrGet under AnnotMgr.
 * Typical use gets an annotation from a page entry, then hands it to the Annot, MarkupAnnot and
 * AnnotMgr entries. A change to a number or signature must follow the host, since the compiler has
 * nothing to compare it with.
 */
#pragma once

/// \file
/// Annotations in the editor, with the dates, colours and undo history that go with them.

#include "sdk/entry.h"
#include "sdk/handles.h"
#include "sdk/owned.h"
#include "sdk/records/geometry.h"
#include "sdk/records/undo.h"

// Starts from a subtype and a rectangle, while the next entry takes a dictionary that exists
// already.
inline constexpr Entry<Category::Page, 10, _t_ZK_Annot*(_t_ZK_Page*, const char* subtype, __ZT_FloatRect__)>
    HostPageAddAnnot;
/// An index of -1 appends.
inline constexpr Entry<Category::Page, 11, _t_ZK_Annot*(_t_ZK_Page*, _t_ZPD_Object* dict, int index)>
    HostPageAddAnnotFromDict;
// Leads from a dictionary to its annotation on the page. Code that keeps the dictionary across a
// removal can so find the annotation again after adding it back.
inline constexpr Entry<Category::Page, 12, _t_ZK_Annot*(_t_ZK_Page*, _t_ZPD_Object* dict)> HostPageFindAnnotByDict;
/// The annotation's dictionary stays valid, so that it can be added again.
inline constexpr Entry<Category::Page, 13, void(_t_ZK_Page*, _t_ZK_Annot*, int)> HostPageRemoveAnnot;
// The int comes before the annotation here, but after it in HostPageRemoveAnnot.
inline constexpr Entry<Category::Page, 30, void(_t_ZK_Page*, int, _t_ZK_Annot*)> HostPageEntry30;

inline constexpr Entry<Category::Annot, 0, _t_ZK_Page*(_t_ZK_Annot*)> HostAnnotGetPage;
inline constexpr Entry<Category::Annot, 1, _t_ZPD_Annot*(_t_ZK_Annot*)> HostAnnotGetPdfAnnot;
inline constexpr Entry<Category::Annot, 2, void(_t_ZK_Annot*, quint32 flags)> HostAnnotSetFlags;
// The title is a host string object, unlike the plain wchar_t title of HostAppAddUndoItem.
inline constexpr Entry<Category::Annot, 3, void(_t_ZK_Annot*, _t_ZT_WideString*)> HostAnnotSetTitle;

// The MarkupAnnot entries take the same handle type as the Annot ones, so the compiler cannot tell
// whether an annotation is a markup one; the caller has to know. The popup has a type of its own,
// which the PopupAnnot entries need.
inline constexpr Entry<Category::MarkupAnnot, 0, _t_ZK_PopupAnnot*(_t_ZK_Annot*, bool create)> HostMarkupAnnotGetPopup;
inline constexpr Entry<Category::MarkupAnnot, 5, void(_t_ZK_Annot*)> HostMarkupAnnotEntry5;
/// Sets the time of the last change.
inline constexpr Entry<Category::MarkupAnnot, 6, void(_t_ZK_Annot*, _t_ZT_LumenDateTime*)> HostMarkupAnnotEntry6;
/// Reads the time of the last change.
inline constexpr Entry<Category::MarkupAnnot, 7, void(_t_ZK_Annot*, _t_ZT_LumenDateTime** out)> HostMarkupAnnotEntry7;

inline constexpr Entry<Category::PopupAnnot, 0, _t_ZK_Annot*(_t_ZK_PopupAnnot*)> HostPopupAnnotGetAnnot;
// Entries 4, 9 and 10 share one signature, and so do 5 and 8, so a mixed-up number still compiles.
inline constexpr Entry<Category::PopupAnnot, 4, void(_t_ZK_PopupAnnot*, int, int)> HostPopupAnnotEntry4;
inline constexpr Entry<Category::PopupAnnot, 5, void(_t_ZK_PopupAnnot*, int)> HostPopupAnnotEntry5;
inline constexpr Entry<Category::PopupAnnot, 8, void(_t_ZK_PopupAnnot*, int)> HostPopupAnnotEntry8;
inline constexpr Entry<Category::PopupAnnot, 9, void(_t_ZK_PopupAnnot*, int, int)> HostPopupAnnotEntry9;
inline constexpr Entry<Category::PopupAnnot, 10, void(_t_ZK_PopupAnnot*, int, int)> HostPopupAnnotEntry10;

// Gives the manager that entries 3, 4 and 8 take first. Entry 6 takes the annotation alone.
inline constexpr Entry<Category::AnnotMgr, 0, _t_ZK_AnnotMgr*()> HostAnnotMgrGet;
inline constexpr Entry<Category::AnnotMgr, 3, void(_t_ZK_AnnotMgr*, _t_ZK_Annot*, int, int)> HostAnnotMgrEntry3;
inline constexpr Entry<Category::AnnotMgr, 4, void(_t_ZK_AnnotMgr*, _t_ZK_Annot*)> HostAnnotMgrEntry4;
inline constexpr Entry<Category::AnnotMgr, 6, void(_t_ZK_Annot*)> HostAnnotMgrEntry6;
inline constexpr Entry<Category::AnnotMgr, 8, void(_t_ZK_AnnotMgr*, _t_ZK_Annot*, int)> HostAnnotMgrEntry8;

inline constexpr Entry<Category::Document, 84, void(_t_ZK_Document*, _t_ZK_Annot*, int)> HostDocumentEntry84;
inline constexpr Entry<Category::Document, 120, void(_t_ZK_Document*)> HostDocumentEntry120;
inline constexpr Entry<Category::Document, 121, void(_t_ZK_Document*, _t_ZK_Annot*)> HostDocumentEntry121;

/// The host keeps the record's address until it calls the record's OnUndoRelease.
inline constexpr Entry<Category::App, 70, void(const wchar_t* title, _t_ZK_Document*, int, const _zk_undo_callbacks_*)>
    HostAppAddUndoItem;

inline constexpr Entry<Category::DateTime, 0, _t_ZT_LumenDateTime*()> HostDateTimeNew;
/// An empty text gives the present time.
inline constexpr Entry<Category::DateTime, 1, _t_ZT_LumenDateTime*(const char* text, int)> HostDateTimeNewFromText;
inline constexpr Entry<Category::DateTime, 2, _t_ZT_LumenDateTime*(_t_ZT_LumenDateTime*)> HostDateTimeCopy;
// sdk::DateTime calls this by itself, so a date that it still owns must not be passed here as
// well.
inline constexpr Entry<Category::DateTime, 3, void(_t_ZT_LumenDateTime*)> HostDateTimeDestroy;
/// The date as PDF writes it.
inline constexpr Entry<Category::DateTime, 4, void(_t_ZT_LumenDateTime*, _t_ZT_ByteString** out)> HostDateTimeToText;

// These three take the whole packed colour and answer one component each, so callers need not know
// how the host orders the parts.
inline constexpr Entry<Category::ColorRef, 0, int(quint32 color)> HostColorRefGetRed;
inline constexpr Entry<Category::ColorRef, 1, int(quint32 color)> HostColorRefGetGreen;
inline constexpr Entry<Category::ColorRef, 2, int(quint32 color)> HostColorRefGetBlue;

namespace sdk {

using DateTime = Owned<_t_ZT_LumenDateTime, HostDateTimeDestroy>;

} // namespace sdk
