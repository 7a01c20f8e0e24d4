#pragma once

/// \file
/// Text functions that go through the host, so that their results match the host's own reading of a text.
/// They may be called from any thread.

#include "sdk/entries/containers.h"
#include "sdk/strings.h"

#include <string>
#include <string_view>

namespace Common {

/// Wide text to UTF-8, and back. Both throw std::length_error when the host gives an impossible length.
std::string ToString(std::wstring_view text);
std::wstring ToWString(std::string_view utf8);

/// Decodes the system's local code page.
std::wstring FromLocalString(std::string_view bytes);

/// Puts one text into a localised printf format.
std::wstring WideStringFormat(const std::wstring& format, const std::wstring& argument);

/// New host objects. The texts are read up to their first zero.
sdk::WideString CreateZTWideString(const std::wstring& text);
sdk::ByteString CreateZTByteString(const std::string& bytes);
sdk::WideStringArray CreateZTWideStringArray();
sdk::WordArray CreateZTWordArray();

/// Empty for a null handle.
std::wstring ZTWideStringToWstring(_t_ZT_WideString* string);

} // namespace Common
