#pragma once

/// \file
/// What reading string tables and reading translation files have in common. Their XML is parsed as UTF-8 and widened
/// afterwards, because RapidXml tells wide characters apart by their low byte alone.

#include <rapidxml/rapidxml.hpp>

#include <functional>
#include <optional>
#include <string>

namespace VUVUre {

using XmlDocument = rapidxml::xml_document<char>;
using XmlNode = rapidxml::xml_node<char>;
using XmlAttribute = rapidxml::xml_attribute<char>;

/// The text of a language file, deciphered if the configuration says so. Empty when it cannot be read.
std::wstring readLanguageFile(const std::wstring& path);

/// Hands the parsed file to \a read, unless it is malformed. An unreadable file is an empty document. Never throws.
void parseLanguageFile(const std::wstring& path, const std::function<void(const XmlDocument&)>& read);

/// The value of an attribute, or the first run of text in an element.
std::wstring textOf(const rapidxml::xml_base<char>& item);

/// The value of the element's first attribute of that name.
std::optional<std::wstring> attributeOf(const XmlNode& element, const char* name);

/// The decimal integer that the value begins with, after any blanks.
std::optional<int> integerOf(const XmlAttribute& attribute);

} // namespace VUVUre
