#pragma once

/// \file
/// The objects of a PDF file. Workers call these too, on documents of their own.
///
/// One object has one handle, so handles can be compared. They stay valid while their document is open.
/// What a `New` or `Clone` entry makes is owned by the dictionary that it is put into.

#include "sdk/entry.h"
#include "sdk/handles.h"

namespace sdk {

enum class PdfObjectType : int { Invalid, Boolean, Number, String, Name, Array, Dictionary, Stream, Null, Reference };

} // namespace sdk

inline constexpr Entry<Category::PdfObject, 0, sdk::PdfObjectType(_t_ZPD_Object*)> HostPdfObjectGetType;
/// What a reference refers to, or null; any other object itself.
inline constexpr Entry<Category::PdfObject, 1, _t_ZPD_Object*(_t_ZPD_Object*)> HostPdfObjectGetDirect;
/// The object as a dictionary, or null. A stream gives its dictionary.
inline constexpr Entry<Category::PdfObject, 2, _t_ZPD_Object*(_t_ZPD_Object*)> HostPdfObjectGetDict;
inline constexpr Entry<Category::PdfObject, 3, _t_ZPD_Object*(_t_ZPD_Object*)> HostPdfObjectGetArray;
/// Zero for an object that is not an indirect one.
inline constexpr Entry<Category::PdfObject, 4, quint32(_t_ZPD_Object*)> HostPdfObjectGetObjNum;
/// The bytes of a string or a name.
inline constexpr Entry<Category::PdfObject, 5, void(_t_ZPD_Object*, _t_ZT_ByteString** out)> HostPdfObjectGetString;
inline constexpr Entry<Category::PdfObject, 6, _t_ZPD_Object*(_t_ZPD_Object*, bool resolveReferences)>
    HostPdfObjectClone;

inline constexpr Entry<Category::PdfDict, 0, _t_ZPD_Object*()> HostPdfDictNew;
inline constexpr Entry<Category::PdfDict, 1, bool(_t_ZPD_Object*, const char* key)> HostPdfDictHasKey;
/// The value as it is stored, which may be a reference. The other getters resolve references.
inline constexpr Entry<Category::PdfDict, 2, _t_ZPD_Object*(_t_ZPD_Object*, const char* key)> HostPdfDictGetElement;
inline constexpr Entry<Category::PdfDict, 3, _t_ZPD_Object*(_t_ZPD_Object*, const char* key)> HostPdfDictGetDict;
inline constexpr Entry<Category::PdfDict, 4, _t_ZPD_Object*(_t_ZPD_Object*, const char* key)> HostPdfDictGetArray;
inline constexpr Entry<Category::PdfDict, 5, int(_t_ZPD_Object*, const char* key)> HostPdfDictGetInteger;
inline constexpr Entry<Category::PdfDict, 6, void(_t_ZPD_Object*, const char* key, _t_ZT_ByteString** out)>
    HostPdfDictGetString;
/// The document may be null.
inline constexpr Entry<Category::PdfDict, 10,
                       void(_t_ZPD_Object*, const char* key, _t_ZPD_Object* value, _t_ZPD_Document*)>
    HostPdfDictSetElement;
inline constexpr Entry<Category::PdfDict, 11, void(_t_ZPD_Object*, const char* key, int value)> HostPdfDictSetInteger;
inline constexpr Entry<Category::PdfDict, 12, void(_t_ZPD_Object*, const char* key, float value)> HostPdfDictSetNumber;
inline constexpr Entry<Category::PdfDict, 13, void(_t_ZPD_Object*, const char* key, const char* name)>
    HostPdfDictSetName;
inline constexpr Entry<Category::PdfDict, 14, void(_t_ZPD_Object*, const char* key, _t_ZT_ByteString* value)>
    HostPdfDictSetString;
inline constexpr Entry<Category::PdfDict, 15,
                       void(_t_ZPD_Object*, const char* key, _t_ZPD_Document*, quint32 objectNumber)>
    HostPdfDictSetReference;
inline constexpr Entry<Category::PdfDict, 16, void(_t_ZPD_Object*, const char* key)> HostPdfDictRemoveKey;

inline constexpr Entry<Category::PdfArray, 0, _t_ZPD_Object*()> HostPdfArrayNew;
inline constexpr Entry<Category::PdfArray, 1, int(_t_ZPD_Object*)> HostPdfArrayGetCount;
/// The element as it is stored, which may be a reference.
inline constexpr Entry<Category::PdfArray, 2, _t_ZPD_Object*(_t_ZPD_Object*, int index)> HostPdfArrayGetElement;
inline constexpr Entry<Category::PdfArray, 3, _t_ZPD_Object*(_t_ZPD_Object*, int index)> HostPdfArrayGetDirectElement;
inline constexpr Entry<Category::PdfArray, 4, void(_t_ZPD_Object*, int index, _t_ZT_ByteString** out)>
    HostPdfArrayGetString;
inline constexpr Entry<Category::PdfArray, 10, void(_t_ZPD_Object*, float value)> HostPdfArrayAddNumber;
/// Makes the element a reference to \p target.
inline constexpr Entry<Category::PdfArray, 11, void(_t_ZPD_Object*, int index, _t_ZPD_Object* target, _t_ZPD_Document*)>
    HostPdfArraySetElementRef;

inline constexpr Entry<Category::PdfName, 0, _t_ZPD_Object*(const char* name)> HostPdfNameNew;
