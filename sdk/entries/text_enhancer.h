#pragma once

/// \file
/// The text enhancer, which finds a page's blocks of text and sets other text in their place.

#include "sdk/entry.h"
#include "sdk/handles.h"
#include "sdk/owned.h"

/// What the enhancers of one document's pages share.
inline constexpr Entry<Category::EnhancerDocContext, 0, _t_ZPD_EnhancerDocContext*(_t_ZPD_Document*, int)>
    HostEnhancerDocContextCreate;
inline constexpr Entry<Category::EnhancerDocContext, 1, void(_t_ZPD_EnhancerDocContext*)> HostEnhancerDocContextRelease;

inline constexpr Entry<Category::TextEnhancer, 0, _t_ZPD_ITextEnhancer*(_t_ZPD_Page*)> HostTextEnhancerNew;
inline constexpr Entry<Category::TextEnhancer, 1, void(_t_ZPD_ITextEnhancer*)> HostTextEnhancerRelease;
inline constexpr Entry<Category::TextEnhancer, 2, _t_ZPD_TextEnhancerOptions*(_t_ZPD_ITextEnhancer*)>
    HostTextEnhancerGetOptions;
inline constexpr Entry<Category::TextEnhancer, 3, void(_t_ZPD_ITextEnhancer*, _t_ZT_PauseHandler*)> HostTextEnhancerRun;
inline constexpr Entry<Category::TextEnhancer, 4, int(_t_ZPD_ITextEnhancer*)> HostTextEnhancerGetItemCount;
inline constexpr Entry<Category::TextEnhancer, 5, void(_t_ZPD_ITextEnhancer*, int index, _t_ZT_WideString** out)>
    HostTextEnhancerGetItemText;
/// The last two arguments come from HostAppExEntry240 and HostAppEntry202.
inline constexpr Entry<Category::TextEnhancer, 6,
                       void(_t_ZPD_ITextEnhancer*, int index, const wchar_t* text, void* ofDocument, void* ofApp)>
    HostTextEnhancerReplaceItemText;

inline constexpr Entry<Category::TextEnhancerOptions, 0, void(_t_ZPD_TextEnhancerOptions*, _t_ZPD_EnhancerDocContext*)>
    HostTextEnhancerOptionsSetContext;
/// The dictionary that HostTextEnhancerRun reads.
inline constexpr Entry<Category::TextEnhancerOptions, 1, _t_ZPD_Object*(_t_ZPD_TextEnhancerOptions*)>
    HostTextEnhancerOptionsGetDict;

inline constexpr Entry<Category::App, 202, void*()> HostAppEntry202;

inline constexpr Entry<Category::AppEx, 240, void*(_t_ZPD_Document*)> HostAppExEntry240;
/// Called before the parser of a document whose text was replaced is closed.
inline constexpr Entry<Category::AppEx, 432, void(_t_ZPD_Document*)> HostAppExEntry432;

/// Called in the order 41, 43, 44, 42 once texts were replaced, to write the page's contents anew.
inline constexpr Entry<Category::PdfPage, 41, _t_ZPD_ContentGenerator*(_t_ZPD_Page*)> HostPdfPageEntry41;
inline constexpr Entry<Category::PdfPage, 42, void(_t_ZPD_ContentGenerator*)> HostPdfPageEntry42;
inline constexpr Entry<Category::PdfPage, 43, void(_t_ZPD_ContentGenerator*, int)> HostPdfPageEntry43;
inline constexpr Entry<Category::PdfPage, 44, void(_t_ZPD_ContentGenerator*, int)> HostPdfPageEntry44;

namespace sdk {

using ContentGenerator = Owned<_t_ZPD_ContentGenerator, HostPdfPageEntry42>;
using EnhancerDocContext = Owned<_t_ZPD_EnhancerDocContext, HostEnhancerDocContextRelease>;
using TextEnhancer = Owned<_t_ZPD_ITextEnhancer, HostTextEnhancerRelease>;

} // namespace sdk
