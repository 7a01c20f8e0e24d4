/*
 * Declares the host entries that turn a parsed page into a tree of structure and content elements,
 * and owners for the handles they use. A context is made for a page, given options through its
 * options handle, started, and continued while the status asks for it; the root is then fetched
 * into a structure element. From there a caller reads the children into an array, points a general
 * element reference at each one, and asks its kind to choose between the structure and the content
 * getter. Content leads on through a page object element to the drawn object. The aliases at the
 * end pair each handle the caller makes with its release entry.
 */
#pragma once

/// \file
/// Layout recognition: the logical structure that the host finds on a parsed page. Workers call these too.
///
/// Element handles are cursors: the caller makes one, and entries with an `out` argument point it at an element.
/// Boxes are in the space of the page as it is shown; see HostPdfPageGetMatrix.

#include "sdk/entry.h"
#include "sdk/handles.h"
#include "sdk/owned.h"
#include "sdk/records/geometry.h"
#include "sdk/records/layout.h"

// The handler is lent to HostLayoutRecognizerContinue, so it has to outlive that call.
inline constexpr Entry<Category::PauseHandler, 0, _t_ZT_PauseHandler*(sdk::PauseRecord)> HostPauseHandlerNew;
inline constexpr Entry<Category::PauseHandler, 1, void(_t_ZT_PauseHandler*)> HostPauseHandlerDestroy;
inline constexpr Entry<Category::PauseHandler, 2, bool(_t_ZT_PauseHandler*)> HostPauseHandlerNeedToPause;

inline constexpr Entry<Category::LayoutRecognizer, 0, _t_ZPD_LR_Context*(_t_ZPD_Page*)> HostLayoutRecognizerNew;
inline constexpr Entry<Category::LayoutRecognizer, 1, void(_t_ZPD_LR_Context*)> HostLayoutRecognizerDestroy;
// The options are reached through the context and have no release entry here, so they are not for
// the caller to free.
inline constexpr Entry<Category::LayoutRecognizer, 2, _t_ZPD_LR_Options*(_t_ZPD_LR_Context*)>
    HostLayoutRecognizerGetOptions;
// Answers the same status type as HostLayoutRecognizerContinue, so one loop condition can test the
// result of both.
inline constexpr Entry<Category::LayoutRecognizer, 3, sdk::RecognitionStatus(_t_ZPD_LR_Context*)>
    HostLayoutRecognizerStart;
/// The pause handler may be null. Callers go on while the status says so, even after it has asked for a pause.
inline constexpr Entry<Category::LayoutRecognizer, 4, sdk::RecognitionStatus(_t_ZPD_LR_Context*, _t_ZT_PauseHandler*)>
    HostLayoutRecognizerContinue;
// The handle comes from HostStructElementNew and is passed by address.
inline constexpr Entry<Category::LayoutRecognizer, 5, void(_t_ZPD_LR_Context*, _t_ZPD_LR_StructureElementRef** out)>
    HostLayoutRecognizerGetRoot;
// Separate from HostStructElementRelease, which is all that sdk::StructElement calls: owning the
// root's handle does not call this entry.
inline constexpr Entry<Category::LayoutRecognizer, 6, void(_t_ZPD_LR_StructureElementRef* root)>
    HostLayoutRecognizerReleaseTree;

// The three setters take the option by name and answer nothing, so a misspelt name is not reported
// to the caller.
inline constexpr Entry<Category::RecognitionOptions, 0, void(_t_ZPD_LR_Options*, const char* name, bool value)>
    HostRecognitionOptionsSetBool;
inline constexpr Entry<Category::RecognitionOptions, 1, void(_t_ZPD_LR_Options*, const char* name, int value)>
    HostRecognitionOptionsSetInt;
inline constexpr Entry<Category::RecognitionOptions, 2, void(_t_ZPD_LR_Options*, const char* name, const char* value)>
    HostRecognitionOptionsSetString;

// Pointing a handle at another element gives up the one it stood for, so a recursive walk needs
// its own handle at each level.
inline constexpr Entry<Category::StructElement, 0, _t_ZPD_LR_StructureElementRef*()> HostStructElementNew;
inline constexpr Entry<Category::StructElement, 1, void(_t_ZPD_LR_StructureElementRef*)> HostStructElementRelease;
inline constexpr Entry<Category::StructElement, 2, sdk::ElementType(_t_ZPD_LR_StructureElementRef*)>
    HostStructElementGetType;
// HostPdfPageObjectGetBBox answers in page space instead, so one box has to be transformed before
// the two are compared.
inline constexpr Entry<Category::StructElement, 3, __ZT_FloatRect__(_t_ZPD_LR_StructureElementRef*, int)>
    HostStructElementGetBBox;
inline constexpr Entry<Category::StructElement, 4, void(_t_ZPD_LR_StructureElementRef*, _t_ZPD_LR_ElementArray** out)>
    HostStructElementGetChildren;
// The answer carries no separate sign of a missing attribute; to notice one, pass a fallback that
// cannot be a real value.
inline constexpr Entry<Category::StructElement, 5,
                       int(_t_ZPD_LR_StructureElementRef*, sdk::ElementAttribute, int fallback, int index)>
    HostStructElementGetIntAttr;
// The attribute is an argument here too, in spite of the name; only the answer and the fallback
// differ in type from HostStructElementGetIntAttr.
inline constexpr Entry<Category::StructElement, 6,
                       float(_t_ZPD_LR_StructureElementRef*, sdk::ElementAttribute, float fallback, int index)>
    HostStructElementGetRotation;

inline constexpr Entry<Category::StructElementArray, 0, _t_ZPD_LR_ElementArray*()> HostStructElementArrayNew;
inline constexpr Entry<Category::StructElementArray, 1, void(_t_ZPD_LR_ElementArray*)> HostStructElementArrayRelease;
inline constexpr Entry<Category::StructElementArray, 2, int(_t_ZPD_LR_ElementArray*)> HostStructElementArrayGetCount;
/// False when there is no element at the index.
inline constexpr Entry<Category::StructElementArray, 3,
                       bool(_t_ZPD_LR_ElementArray*, int index, _t_ZPD_LR_ElementRef** out)>
    HostStructElementArrayGetAt;

inline constexpr Entry<Category::StructElementRef, 0, _t_ZPD_LR_ElementRef*()> HostStructElementRefNew;
inline constexpr Entry<Category::StructElementRef, 1, void(_t_ZPD_LR_ElementRef*)> HostStructElementRefRelease;
inline constexpr Entry<Category::StructElementRef, 2, sdk::ElementType(_t_ZPD_LR_ElementRef*)>
    HostStructElementRefGetKind;
// Takes the type and not the handle, so HostStructElementRefGetKind has to be called first.
inline constexpr Entry<Category::StructElementRef, 3, bool(sdk::ElementType)> HostStructElementRefIsStructKind;
inline constexpr Entry<Category::StructElementRef, 4, bool(sdk::ElementType)> HostStructElementRefIsContentKind;
/// These two answer false for an element of the other kind.
inline constexpr Entry<Category::StructElementRef, 5, bool(_t_ZPD_LR_ElementRef*, _t_ZPD_LR_StructureElementRef** out)>
    HostStructElementRefGetStructElement;
inline constexpr Entry<Category::StructElementRef, 6, bool(_t_ZPD_LR_ElementRef*, _t_ZPD_LR_ContentElementRef** out)>
    HostStructElementRefGetContentElement;

inline constexpr Entry<Category::ContentElement, 0, _t_ZPD_LR_ContentElementRef*()> HostContentElementNew;
inline constexpr Entry<Category::ContentElement, 1, void(_t_ZPD_LR_ContentElementRef*)> HostContentElementRelease;
inline constexpr Entry<Category::ContentElement, 2, void(_t_ZPD_LR_ContentElementRef*, __ZT_FloatRect__* out, int)>
    HostContentElementGetBBox;
/// Which items of its page object the content is made of.
inline constexpr Entry<Category::ContentElement, 3, void(_t_ZPD_LR_ContentElementRef*, int* start, int* count)>
    HostContentElementGetItemRange;
// Check the answer before reading the page object element.
inline constexpr Entry<Category::ContentElement, 4,
                       bool(_t_ZPD_LR_ContentElementRef*, _t_ZPD_LR_PageObjectElementRef** out)>
    HostContentElementGetPageObjectElement;

inline constexpr Entry<Category::PageObjectElement, 0, _t_ZPD_LR_PageObjectElementRef*()> HostPageObjectElementNew;
inline constexpr Entry<Category::PageObjectElement, 1, void(_t_ZPD_LR_PageObjectElementRef*)>
    HostPageObjectElementRelease;
// The page object belongs to its page, so it is not released with the element. For text, a start
// of 3 and a count of 4 from HostContentElementGetItemRange mean items 3 to 6, kerning gaps
// included, whereas HostPdfTextObjectGetCharBox counts characters only.
inline constexpr Entry<Category::PageObjectElement, 2, _t_ZPD_PageObject*(_t_ZPD_LR_PageObjectElementRef*)>
    HostPageObjectElementGetPageObject;

namespace sdk {

using ContentElement = Owned<_t_ZPD_LR_ContentElementRef, HostContentElementRelease>;
using LayoutRecognizer = Owned<_t_ZPD_LR_Context, HostLayoutRecognizerDestroy>;
using PageObjectElement = Owned<_t_ZPD_LR_PageObjectElementRef, HostPageObjectElementRelease>;
using PauseHandler = Owned<_t_ZT_PauseHandler, HostPauseHandlerDestroy>;
using StructElement = Owned<_t_ZPD_LR_StructureElementRef, HostStructElementRelease>;
using StructElementArray = Owned<_t_ZPD_LR_ElementArray, HostStructElementArrayRelease>;
using StructElementRef = Owned<_t_ZPD_LR_ElementRef, HostStructElementRefRelease>;

} // namespace sdk
