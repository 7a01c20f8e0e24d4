#pragma once

/// \file
/// Small functions on texts. Positions and counts are in characters of the text's own type.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Common {

/// Formats as printf does; empty for a null format. The wide form takes "%ls" for a wide argument.
std::wstring wstr_format(const wchar_t* format, ...);
std::string str_format(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Appends the pieces between separators that are not empty. An empty separator separates nothing.
void SplitString(const wchar_t* text, std::vector<std::wstring>& pieces, const wchar_t* separator);

/// The whole text as a decimal integer; 0 when it is not one.
int StrtoInt(std::wstring_view text);

bool WStrendsWith(std::wstring_view text, std::wstring_view suffix);

/// Cuts as QString::mid() does: a count of -1 reads to the end, and a position past the end gives nothing.
std::wstring Midstr(std::wstring_view text, int position, int count);

/// The text without its leading, or trailing, run of the character; empty for null.
std::wstring wstr_TrimLeft(const wchar_t* text, wchar_t character);
std::wstring wstr_TrimRight(const wchar_t* text, wchar_t character);

/// The first, or last, \p count characters; the whole text when it is shorter.
std::wstring wstr_left(std::wstring_view text, std::size_t count);
std::wstring wstr_right(std::wstring_view text, std::size_t count);

/// Replaces until no occurrence is left, so also those that a replacement creates.
/// A replacement that is longer than \p search might never end that way, and is made in one pass.
std::wstring wstr_replace(std::wstring text, std::wstring_view search, std::wstring_view replacement);

/// Equality that ignores the case of the letters A to Z only.
bool EqualNoCase(std::string_view a, std::string_view b);
bool EqualNoCase(std::wstring_view a, std::wstring_view b);

/// At most \p count characters of the buffer, up to its first zero.
std::wstring ToWsString(const wchar_t* buffer, std::size_t count);

/// strncpy(), bounded by the smaller of the two sizes. Always answers 8.
int strncpy_s(char* destination, std::size_t destinationSize, const char* source, std::size_t count);

/// Copies exactly the smaller of the two counts, and adds no terminating zero. Always answers 0.
int wcscpy_s(wchar_t* destination, std::size_t destinationSize, const wchar_t* source, std::size_t count);

} // namespace Common
