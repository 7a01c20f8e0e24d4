#pragma once

/// \file
/// A loaded PDF page with its text and annotations. Workers call these too, on documents of their own.

#include "sdk/entry.h"
#include "sdk/handles.h"
#include "sdk/owned.h"
#include "sdk/records/geometry.h"

namespace sdk {

/// The parse state of a page that has been loaded and whose contents are still to be parsed.
inline constexpr int kPageNotParsed = 0;

} // namespace sdk

inline constexpr Entry<Category::PdfPage, 0, _t_ZPD_Page*()> HostPdfPageNew;
inline constexpr Entry<Category::PdfPage, 1, void(_t_ZPD_Page*)> HostPdfPageDestroy;
inline constexpr Entry<Category::PdfPage, 2, void(_t_ZPD_Page*, _t_ZPD_Document*, _t_ZPD_Object* dict, bool cache)>
    HostPdfPageLoad;
inline constexpr Entry<Category::PdfPage, 3, int(_t_ZPD_Page*)> HostPdfPageGetParseState;
/// The options may be null.
inline constexpr Entry<Category::PdfPage, 4, void(_t_ZPD_Page*, _t_ZPD_ParseOptions*)> HostPdfPageParseContents;
inline constexpr Entry<Category::PdfPage, 10, _t_ZPD_Document*(_t_ZPD_Page*)> HostPdfPageGetDocument;
inline constexpr Entry<Category::PdfPage, 11, _t_ZPD_Object*(_t_ZPD_Page*)> HostPdfPageGetDict;
/// The visible box in page space, before the page's rotation.
inline constexpr Entry<Category::PdfPage, 12, __ZT_FloatRect__(_t_ZPD_Page*)> HostPdfPageGetBBox;
/// The size as the page is shown, after its rotation.
inline constexpr Entry<Category::PdfPage, 13, float(_t_ZPD_Page*)> HostPdfPageGetWidth;
inline constexpr Entry<Category::PdfPage, 14, float(_t_ZPD_Page*)> HostPdfPageGetHeight;
/// Maps page space to the page as it is shown, whose origin is the lower left corner.
inline constexpr Entry<Category::PdfPage, 15, __ZT_AffineMatrix__(_t_ZPD_Page*)> HostPdfPageGetMatrix;

inline constexpr Entry<Category::PdfParseOptions, 0, _t_ZPD_ParseOptions*(bool textOnly, int, int, int)>
    HostPdfParseOptionsNew;
inline constexpr Entry<Category::PdfParseOptions, 1, void(_t_ZPD_ParseOptions*)> HostPdfParseOptionsDestroy;

inline constexpr Entry<Category::TextPage, 0, _t_ZPD_TextPage*(_t_ZPD_Page*, int)> HostTextPageNew;
inline constexpr Entry<Category::TextPage, 1, _t_ZPD_TextPage*(_t_ZPD_Page*, quint32 flags)> HostTextPageNewWithFlags;
inline constexpr Entry<Category::TextPage, 2, void(_t_ZPD_TextPage*)> HostTextPageDestroy;
/// Zero when the text page can be parsed.
inline constexpr Entry<Category::TextPage, 3, int(_t_ZPD_TextPage*)> HostTextPageEntry3;
inline constexpr Entry<Category::TextPage, 4, void(_t_ZPD_TextPage*)> HostTextPageParse;
/// A count of -1 reads to the end.
inline constexpr Entry<Category::TextPage, 5, void(_t_ZPD_TextPage*, int start, int count, _t_ZT_WideString** out)>
    HostTextPageGetText;
/// Finds the runs of characters in a rectangle of page space; HostTextPageGetRangeInRect then gives each.
inline constexpr Entry<Category::TextPage, 6, int(_t_ZPD_TextPage*, float left, float top, float right, float bottom)>
    HostTextPageCountRangesInRect;
inline constexpr Entry<Category::TextPage, 7, void(_t_ZPD_TextPage*, int index, int* start, int* count)>
    HostTextPageGetRangeInRect;

inline constexpr Entry<Category::PdfAnnot, 0, _t_ZPD_Object*(_t_ZPD_Annot*)> HostPdfAnnotGetDict;
inline constexpr Entry<Category::PdfAnnot, 1, __ZT_FloatRect__(_t_ZPD_Annot*)> HostPdfAnnotGetRect;

inline constexpr Entry<Category::PdfAnnotList, 0, _t_ZPD_AnnotList*(_t_ZPD_Page*)> HostPdfAnnotListCreate;
inline constexpr Entry<Category::PdfAnnotList, 1, void(_t_ZPD_AnnotList*)> HostPdfAnnotListDestroy;
inline constexpr Entry<Category::PdfAnnotList, 2, void(_t_ZPD_AnnotList*)> HostPdfAnnotListRemoveAll;

namespace sdk {

using PdfAnnotList = Owned<_t_ZPD_AnnotList, HostPdfAnnotListDestroy>;
using PdfPage = Owned<_t_ZPD_Page, HostPdfPageDestroy>;
using PdfParseOptions = Owned<_t_ZPD_ParseOptions, HostPdfParseOptionsDestroy>;
using TextPage = Owned<_t_ZPD_TextPage, HostTextPageDestroy>;

} // namespace sdk
