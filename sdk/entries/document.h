#pragma once

/// \file
/// A document that is open in the editor, with its pages, views and text selection.

#include "sdk/entry.h"
#include "sdk/handles.h"
#include "sdk/records/geometry.h"
#include "sdk/records/open_parameters.h"

class QWidget;

namespace sdk {

/// The permission flags of ISO 32000.
enum Permission : quint32 {
    kPermissionPrint = 0x4,
    kPermissionModify = 0x8,
    kPermissionCopy = 0x10,
    kPermissionAnnotate = 0x20,
    kPermissionFillForms = 0x100,
    kPermissionAccessibility = 0x200,
    kPermissionAssemble = 0x400,
};

/// The answer of HostDocumentEntry46 for a document whose content is closed to the assistant.
inline constexpr int kDocumentRestricted = 1;

/// Characters of a text page, both ends included.
struct CharRange {
    qint32 first;
    qint32 last;
};
static_assert(sizeof(CharRange) == 8);

} // namespace sdk

inline constexpr Entry<Category::Document, 0,
                       _t_ZK_Document*(const wchar_t* path, const char* password, bool makeVisible, bool addToRecent)>
    HostDocumentOpenFile;
inline constexpr Entry<Category::Document, 1, _t_ZK_Document*(const wchar_t* path, sdk::OpenParameters)>
    HostDocumentOpenWithParams;
/// Shows a PDF that the plug-in opened. It is the host's from then on, unless the answer is null.
inline constexpr Entry<Category::Document, 2, _t_ZK_Document*(_t_ZPD_Document*, const wchar_t* title)>
    HostDocumentOpenPdfDoc;
inline constexpr Entry<Category::Document, 3, void(_t_ZK_Document*, int, int, int)> HostDocumentClose;
inline constexpr Entry<Category::Document, 4, bool(_t_ZK_Document*, int, int, int, int)> HostDocumentSave;
inline constexpr Entry<Category::Document, 5, bool(_t_ZK_Document*)> HostDocumentIsModified;
inline constexpr Entry<Category::Document, 6, void(_t_ZK_Document*)> HostDocumentSetModified;
/// Called after a plain save.
inline constexpr Entry<Category::Document, 10, void(_t_ZK_Document*)> HostDocumentEntry10;
/// True when the document has to be closed and reopened after a save.
inline constexpr Entry<Category::Document, 54, bool(_t_ZK_Document*)> HostDocumentEntry54;
/// Called with false before such a save and with true after it.
inline constexpr Entry<Category::Document, 166, void(_t_ZK_Document*, bool)> HostDocumentEntry166;
/// False for a document that was only opened for the plug-in, which then closes it again.
inline constexpr Entry<Category::Document, 105, bool(_t_ZK_Document*)> HostDocumentEntry105;

inline constexpr Entry<Category::Document, 11, void(_t_ZK_Document*, _t_ZT_WideString** out)> HostDocumentGetFilePath;
inline constexpr Entry<Category::Document, 12, void(_t_ZK_Document*, _t_ZT_WideString** out)> HostDocumentGetTitle;
inline constexpr Entry<Category::Document, 13, void(_t_ZK_Document*, const wchar_t* title)> HostDocumentSetTitle;
inline constexpr Entry<Category::Document, 14, _t_ZPD_Document*(_t_ZK_Document*)> HostDocumentGetPdfDoc;
inline constexpr Entry<Category::Document, 15, _t_ZPD_Parser*(_t_ZK_Document*)> HostDocumentGetParser;

inline constexpr Entry<Category::Document, 60, bool(_t_ZK_Document*)> HostDocumentIsProtected;
inline constexpr Entry<Category::Document, 61, quint32(_t_ZK_Document*)> HostDocumentGetPermissions;
inline constexpr Entry<Category::Document, 62, bool(_t_ZK_Document*, quint32 permission)> HostDocumentQueryPermission;
inline constexpr Entry<Category::Document, 64, bool(_t_ZK_Document*, quint32 permission)> HostDocumentCheckPermission;
/// See sdk::kDocumentRestricted.
inline constexpr Entry<Category::Document, 46, int(_t_ZK_Document*)> HostDocumentEntry46;

/// Null outside the document. A page's handle stays valid until OnDocDidClose has returned.
inline constexpr Entry<Category::Document, 145, _t_ZK_Page*(_t_ZK_Document*, int index)> HostDocumentGetPage;
inline constexpr Entry<Category::Document, 20, QWidget*(_t_ZK_Document*)> HostDocumentGetDocWindow;
inline constexpr Entry<Category::Document, 21, _t_ZK_DocView*(_t_ZK_Document*)> HostDocumentGetCurrentDocView;
inline constexpr Entry<Category::Document, 30, _t_ZK_TextSelection*(_t_ZK_Document*)> HostDocumentGetTextSelection;
/// Makes the selection the current one; \p kind is "Text".
inline constexpr Entry<Category::Document, 31, void(_t_ZK_Document*, const char* kind, _t_ZK_TextSelection*)>
    HostDocumentSetSelection;
/// Called once the selection has been set.
inline constexpr Entry<Category::Document, 33, void(_t_ZK_Document*)> HostDocumentEntry33;

/// Null for a page that the view does not have.
inline constexpr Entry<Category::DocView, 0, _t_ZK_PageView*(_t_ZK_DocView*, int index)> HostDocViewGetPageView;
inline constexpr Entry<Category::DocView, 1, _t_ZK_PageView*(_t_ZK_DocView*)> HostDocViewGetCurrentPageView;
inline constexpr Entry<Category::DocView, 52, void(_t_ZPD_Document*)> HostDocViewEntry52;

inline constexpr Entry<Category::PageView, 0, _t_ZK_Page*(_t_ZK_PageView*)> HostPageViewGetPage;

inline constexpr Entry<Category::Page, 0, _t_ZK_Document*(_t_ZK_Page*)> HostPageGetDocument;
inline constexpr Entry<Category::Page, 1, _t_ZPD_Page*(_t_ZK_Page*)> HostPageGetPdfPage;
inline constexpr Entry<Category::Page, 2, void(_t_ZK_Page*, int, _t_ZT_FloatRectArray*)> HostPageInvalidateRects;

inline constexpr Entry<Category::TextSelection, 0, void(_t_ZK_TextSelection*, _t_ZT_WideString** out)>
    HostTextSelectionGetText;
inline constexpr Entry<Category::TextSelection, 1, void(_t_ZK_TextSelection*, int* firstPage, int* pageCount)>
    HostTextSelectionGetPageRange;
/// Gives the number of rectangles on the page and, unless \p rects is null, fills the caller's array with them.
inline constexpr Entry<Category::TextSelection, 2,
                       bool(_t_ZK_TextSelection*, int pageIndex, __ZT_FloatRect__** rects, int* count)>
    HostTextSelectionGetRects;
/// Each key points at a 32-bit page index, and each value is a pointer array of sdk::CharRange. The host copies them.
inline constexpr Entry<Category::TextSelection, 3, void(_t_ZK_TextSelection*, _t_ZT_Map*)> HostTextSelectionSetRanges;
