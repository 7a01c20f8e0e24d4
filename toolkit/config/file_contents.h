#pragma once

#include <optional>
#include <string>

namespace VUVUre {

/// All the bytes of a file; nothing when it cannot be read.
std::optional<std::string> readFileContents(const std::string& utf8Path);
std::optional<std::string> readFileContents(const std::wstring& path);

} // namespace VUVUre
