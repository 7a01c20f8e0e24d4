#pragma once

/// \file
/// Strict UTF-8, and Base64 in lines.

#include <cstddef>
#include <string>
#include <string_view>

namespace util {

/// Throws std::range_error for a surrogate or a character above U+10FFFF.
std::string unicode_to_utf8(std::wstring_view text);

/// Throws std::range_error unless the bytes are well-formed UTF-8. A byte-order mark is kept.
std::wstring utf8_to_unicode(std::string_view bytes);

bool isWellFormedUtf8(std::string_view bytes);

/// Base64 with "=" padding, and "\r\n" after every 76 characters of complete groups.
std::string encode_base64(const void* data, std::size_t length);
std::string encode_base64(std::string_view bytes);

/// Skips characters outside the alphabet. Padding ends a group, and further groups may follow it.
std::string decode_base64(const char* data, std::size_t length);
std::string decode_base64(std::string_view text);

} // namespace util
