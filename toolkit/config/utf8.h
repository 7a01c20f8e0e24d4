#pragma once

/// \file
/// Strict UTF-8. Unlike Qt's conversions, these repair nothing and keep a byte-order mark.

#include <optional>
#include <string>
#include <string_view>

namespace VUVUre {

/// Nothing for an overlong or cut-off sequence, a surrogate or a value above U+10FFFF.
std::optional<std::wstring> decodeUtf8(std::string_view bytes);

/// Nothing for a surrogate or a value above U+10FFFF.
std::optional<std::string> encodeUtf8(std::wstring_view text);

} // namespace VUVUre
