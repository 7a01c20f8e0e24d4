#pragma once

/// \file
/// What reading string tables and reading translation files have in common.

#include "toolkit/core/xml.h"

#include <functional>
#include <string>

namespace VUVUre {

/// The text of a language file, deciphered if the configuration says so. Empty when it cannot be read.
std::wstring readLanguageFile(const std::wstring& path);

/// Hands the parsed file to \a read, unless it is malformed. An unreadable file is an empty document. Never throws.
void parseLanguageFile(const std::wstring& path, const std::function<void(const XmlDocument&)>& read);

} // namespace VUVUre
