#pragma once

/// \file
/// Trees of XML elements with attributes. Names are UTF-8. A tree is owned through its root.

#include "sdk/entry.h"
#include "sdk/handles.h"
#include "sdk/owned.h"

struct _t_ZT_XmlElement;

inline constexpr Entry<Category::XmlElement, 0, _t_ZT_XmlElement*(const char* tag)> HostXmlElementNew;
/// The root of a UTF-8 document, which belongs to the caller; null when the document is not well-formed.
inline constexpr Entry<Category::XmlElement, 1, _t_ZT_XmlElement*(const char* utf8, int length)> HostXmlElementParse;
inline constexpr Entry<Category::XmlElement, 2, void(_t_ZT_XmlElement* root)> HostXmlElementDestroy;
inline constexpr Entry<Category::XmlElement, 3, void(_t_ZT_XmlElement*, _t_ZT_ByteString** out)>
    HostXmlElementSerialize;

inline constexpr Entry<Category::XmlElement, 10, void(_t_ZT_XmlElement*, _t_ZT_ByteString** out)> HostXmlElementGetTag;
/// Empty for an attribute that the element lacks, and for a null element.
inline constexpr Entry<Category::XmlElement, 11, void(_t_ZT_XmlElement*, const char* name, _t_ZT_WideString** out)>
    HostXmlElementGetAttribute;
inline constexpr Entry<Category::XmlElement, 12, void(_t_ZT_XmlElement*, const char* name, _t_ZT_WideString* value)>
    HostXmlElementSetAttribute;

/// Only elements count as children: texts and comments do not.
inline constexpr Entry<Category::XmlElement, 20, int(_t_ZT_XmlElement*)> HostXmlElementCountChildren;
/// Null when there is no such child.
inline constexpr Entry<Category::XmlElement, 21, _t_ZT_XmlElement*(_t_ZT_XmlElement*, int index)>
    HostXmlElementGetChild;
/// The parent takes the child over.
inline constexpr Entry<Category::XmlElement, 22, void(_t_ZT_XmlElement* parent, _t_ZT_XmlElement* child)>
    HostXmlElementAppendChild;

namespace sdk {

using XmlElement = Owned<_t_ZT_XmlElement, HostXmlElementDestroy>;

} // namespace sdk
