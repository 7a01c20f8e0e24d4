#pragma once

/// \file
/// Files embedded in a PDF.

#include "sdk/entry.h"
#include "sdk/handles.h"

/// Fills the array with _t_ZK_Attachment pointers, which HostAppExReleaseAttachments frees.
inline constexpr Entry<Category::AppEx, 10, void(_t_ZPD_Document*, _t_ZT_PtrArray** out)> HostAppExCollectAttachments;
inline constexpr Entry<Category::AppEx, 11, void(_t_ZT_PtrArray*)> HostAppExReleaseAttachments;
inline constexpr Entry<Category::AppEx, 12, void(_t_ZK_Attachment*, _t_ZT_WideString** out)> HostAppExGetAttachmentName;
/// Names the embedded file for as long as its document is open; zero for none.
inline constexpr Entry<Category::AppEx, 13, quint64(_t_ZK_Attachment*)> HostAppExGetAttachmentId;
/// Opens the embedded file as a document that has a file path; see HostDocumentEntry105.
inline constexpr Entry<Category::AppEx, 14, _t_ZK_Document*(_t_ZK_Document*, quint64 id)> HostAppExOpenAttachment;
