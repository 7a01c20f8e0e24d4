#pragma once

/// \file
/// What a parsed page draws: text, paths, images and forms. Workers call these too.
///
/// Page objects, fonts and images belong to their page, and their boxes are in page space.

#include "sdk/entry.h"
#include "sdk/handles.h"
#include "sdk/records/geometry.h"

namespace sdk {

enum class PageObjectType : int { Text = 1, Path = 2, Image = 3, Shading = 4, Form = 5 };

/// A place in a page's list of objects; null is the end.
using Position = void*;

/// The character code of a text item that is no character but a kerning gap.
inline constexpr quint32 kKerningItem = 0xFFFFFFFF;

} // namespace sdk

inline constexpr Entry<Category::PdfPage, 5, bool(_t_ZPD_Page*)> HostPdfPageHasObjects;
/// The first position, for HostPdfPageGetNextObject.
inline constexpr Entry<Category::PdfPage, 7, sdk::Position(_t_ZPD_Page*)> HostPdfPageEntry7;
/// The object at the position, which is then moved on.
inline constexpr Entry<Category::PdfPage, 8, _t_ZPD_PageObject*(_t_ZPD_Page*, sdk::Position*)> HostPdfPageGetNextObject;
inline constexpr Entry<Category::PdfPage, 20, sdk::Position(_t_ZPD_Page*)> HostPdfPageGetFirstObjectPos;
inline constexpr Entry<Category::PdfPage, 21, void(_t_ZPD_Page*, sdk::Position*)> HostPdfPageGetNextObjectPos;
inline constexpr Entry<Category::PdfPage, 22, _t_ZPD_PageObject*(_t_ZPD_Page*, sdk::Position)> HostPdfPageGetObjectAt;

inline constexpr Entry<Category::PdfPageObject, 0, sdk::PageObjectType(_t_ZPD_PageObject*)> HostPdfPageObjectGetType;
inline constexpr Entry<Category::PdfPageObject, 1, __ZT_FloatRect__(_t_ZPD_PageObject*)> HostPdfPageObjectGetBBox;

inline constexpr Entry<Category::PdfTextObject, 0, _t_ZPD_Font*(_t_ZPD_PageObject*)> HostPdfTextObjectGetFont;
inline constexpr Entry<Category::PdfTextObject, 1, __ZT_AffineMatrix__(_t_ZPD_PageObject*)> HostPdfTextObjectGetMatrix;
/// Items are characters and kerning gaps; a gap is measured in the font's width units.
inline constexpr Entry<Category::PdfTextObject, 2,
                       void(_t_ZPD_PageObject*, int index, quint32* charCode, float* kerning)>
    HostPdfTextObjectGetItem;
/// The index counts characters only, and the box is in the space that the object's matrix maps.
inline constexpr Entry<Category::PdfTextObject, 3, void(_t_ZPD_PageObject*, int charIndex, __ZT_FloatRect__* out)>
    HostPdfTextObjectGetCharBox;

inline constexpr Entry<Category::PdfFont, 0, quint32(_t_ZPD_Font*, wchar_t character)> HostPdfFontGetCharCode;
inline constexpr Entry<Category::PdfFont, 1, void(_t_ZPD_Font*, quint32 charCode, _t_ZT_WideString** out)>
    HostPdfFontGetUnicode;
inline constexpr Entry<Category::PdfFont, 2, int(_t_ZPD_Font*, quint32 charCode)> HostPdfFontGetCharWidth;
inline constexpr Entry<Category::PdfFont, 3, sdk::IntRect(_t_ZPD_Font*, quint32 charCode)> HostPdfFontGetCharBBox;
/// Writes the code's bytes, four at most, and answers their number.
inline constexpr Entry<Category::PdfFont, 4, int(_t_ZPD_Font*, char* buffer, quint32 charCode)> HostPdfFontAppendChar;
inline constexpr Entry<Category::PdfFont, 5, int(_t_ZPD_Font*, const char* bytes, int length)>
    HostPdfFontGetStringWidth;
/// Whether one-byte codes can be turned into text.
inline constexpr Entry<Category::PdfFont, 12, bool(_t_ZPD_Font*)> HostPdfFontEntry12;
/// Whether every code can be turned into text.
inline constexpr Entry<Category::PdfFont, 13, bool(_t_ZPD_Font*)> HostPdfFontEntry13;

inline constexpr Entry<Category::PdfFormObject, 0, _t_ZPD_Form*(_t_ZPD_PageObject*)> HostPdfFormObjectGetForm;
inline constexpr Entry<Category::PdfFormObject, 1, __ZT_AffineMatrix__(_t_ZPD_PageObject*)> HostPdfFormObjectGetMatrix;

/// The object's index in the form; negative when it is not there.
inline constexpr Entry<Category::PdfForm, 0, int(_t_ZPD_Form*, _t_ZPD_PageObject*)> HostPdfFormFindObject;

inline constexpr Entry<Category::PdfImageObject, 0, _t_ZPD_Image*(_t_ZPD_PageObject*)> HostPdfImageObjectGetImage;

/// The image of a stream object. It belongs to the document.
inline constexpr Entry<Category::PdfDocument, 20, _t_ZPD_Image*(_t_ZPD_Document*, _t_ZPD_Object* stream, int)>
    HostPdfDocumentLoadImage;

inline constexpr Entry<Category::PdfImage, 0, _t_ZPD_Object*(_t_ZPD_Image*)> HostPdfImageGetStream;
/// The caller releases the bitmap and the mask.
inline constexpr Entry<Category::PdfImage, 1,
                       _t_ZT_DIBSource*(_t_ZPD_Image*, _t_ZT_DIBSource** mask, int* flags, int, int, int)>
    HostPdfImageLoadBitmap;
inline constexpr Entry<Category::PdfImage, 2,
                       bool(_t_ZPD_Image*, _t_ZPD_Object* formResources, _t_ZPD_Object* pageResources, int, int, int)>
    HostPdfImageStartLoadBitmap;
/// Hand the results of HostPdfImageStartLoadBitmap over to the caller.
inline constexpr Entry<Category::PdfImage, 3, _t_ZT_DIBSource*(_t_ZPD_Image*)> HostPdfImageDetachBitmap;
inline constexpr Entry<Category::PdfImage, 4, _t_ZT_DIBSource*(_t_ZPD_Image*)> HostPdfImageDetachMask;
/// Whether loading the image needs the page's resources.
inline constexpr Entry<Category::PdfImage, 26, bool(_t_ZPD_Image*)> HostPdfImageEntry26;
