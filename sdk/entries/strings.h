#pragma once

/// \file
/// Strings. Workers call these too. A length of -1 means "up to the terminating zero".

#include "sdk/entry.h"
#include "sdk/handles.h"

inline constexpr Entry<Category::WideString, 0, _t_ZT_WideString*()> HostWideStringNew;
inline constexpr Entry<Category::WideString, 1, _t_ZT_WideString*(const wchar_t* text, int length)>
    HostWideStringNewFromText;
inline constexpr Entry<Category::WideString, 3, void(_t_ZT_WideString*)> HostWideStringDestroy;
inline constexpr Entry<Category::WideString, 4, int(_t_ZT_WideString*)> HostWideStringGetLength;
inline constexpr Entry<Category::WideString, 5, bool(_t_ZT_WideString*)> HostWideStringIsEmpty;
/// Zero when the two are equal.
inline constexpr Entry<Category::WideString, 6, int(_t_ZT_WideString*, _t_ZT_WideString* other)> HostWideStringCompare;
inline constexpr Entry<Category::WideString, 10, void(_t_ZT_WideString*, const wchar_t* text)> HostWideStringSetText;
inline constexpr Entry<Category::WideString, 11, void(_t_ZT_WideString*, const wchar_t* text)> HostWideStringAppendText;
inline constexpr Entry<Category::WideString, 12, void(_t_ZT_WideString*, int count, _t_ZT_WideString** out)>
    HostWideStringGetRight;
/// Formats as the wide printf does, with one text to put in for "%ls".
inline constexpr Entry<Category::WideString, 13,
                       void(_t_ZT_WideString*, const wchar_t* format, const wchar_t* argument)>
    HostWideStringFormat;
inline constexpr Entry<Category::WideString, 20, void(_t_ZT_WideString*, _t_ZT_ByteString** out)>
    HostWideStringEncodeUtf8;
/// Decodes the system's local code page.
inline constexpr Entry<Category::WideString, 21, void(const char* bytes, int length, _t_ZT_WideString** out)>
    HostWideStringDecodeLocal;
/// The string's own characters, ended by a zero.
inline constexpr Entry<Category::WideString, 42, const wchar_t*(_t_ZT_WideString*)> HostWideStringGetBuffer;
/// Zero when the two are equal.
inline constexpr Entry<Category::WideString, 46, int(_t_ZT_WideString*, const wchar_t* other)> HostWideStringCompareAlt;

inline constexpr Entry<Category::ByteString, 0, _t_ZT_ByteString*()> HostByteStringNew;
inline constexpr Entry<Category::ByteString, 1, _t_ZT_ByteString*(const char* bytes, int length)>
    HostByteStringNewFromData;
inline constexpr Entry<Category::ByteString, 6, void(_t_ZT_ByteString*)> HostByteStringDestroy;
inline constexpr Entry<Category::ByteString, 7, int(_t_ZT_ByteString*)> HostByteStringGetLength;
inline constexpr Entry<Category::ByteString, 8, bool(_t_ZT_ByteString*)> HostByteStringIsEmpty;
inline constexpr Entry<Category::ByteString, 11, bool(_t_ZT_ByteString*, _t_ZT_ByteString* other)> HostByteStringEqual;
inline constexpr Entry<Category::ByteString, 12, void(_t_ZT_ByteString*, const char* text)> HostByteStringSetText;
/// Formats as printf does, with one number to put in.
inline constexpr Entry<Category::ByteString, 13, void(_t_ZT_ByteString*, const char* format, unsigned argument)>
    HostByteStringFormat;
inline constexpr Entry<Category::ByteString, 20, void(_t_ZT_ByteString*, _t_ZT_WideString** out)>
    HostByteStringDecodeUtf8;
/// The string's own bytes, ended by a zero.
inline constexpr Entry<Category::ByteString, 42, const char*(_t_ZT_ByteString*)> HostByteStringGetBuffer;
inline constexpr Entry<Category::ByteString, 47, bool(_t_ZT_ByteString*, const char* other)> HostByteStringEqualText;
