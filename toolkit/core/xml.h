#pragma once

/// \file
/// Reading the toolkit's XML files. They are parsed as UTF-8 and widened afterwards, because RapidXml tells wide
/// characters apart by their low byte alone.

#include <rapidxml/rapidxml.hpp>

#include <memory>
#include <optional>
#include <string>

namespace VUVUre {

using XmlDocument = rapidxml::xml_document<char>;
using XmlNode = rapidxml::xml_node<char>;
using XmlAttribute = rapidxml::xml_attribute<char>;

/// Parses in place: the document points into the text, which must outlive it.
/// \throws rapidxml::parse_error when the text is not well-formed, or nested so deeply that it endangers the stack.
std::unique_ptr<XmlDocument> parseXml(std::string& utf8Text);

/// The value of an attribute, or the first run of text in an element.
std::wstring textOf(const rapidxml::xml_base<char>& item);

/// The value of the element's first attribute of that name.
std::optional<std::wstring> attributeOf(const XmlNode& element, const char* name);

/// The decimal integer that the value begins with, after any blanks.
std::optional<int> integerOf(const XmlAttribute& attribute);

} // namespace VUVUre
