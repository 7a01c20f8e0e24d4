#pragma once

#include <QString>

#include <string>

namespace VUVUre {

/// The rich text of a tool tip: the title in bold over the text, which is broken into lines at spaces when it is wider
/// than both `maxWidth` and the title. A `maxWidth` of 0 or less never breaks it.
QString toolTipText(const std::wstring& text, const std::wstring& title, int maxWidth);

} // namespace VUVUre

namespace VUVUreUtils {

/// The rich text of a tool tip without a title.
inline QString WrapText(const std::wstring& text, int maxWidth)
{
    return VUVUre::toolTipText(text, {}, maxWidth);
}

} // namespace VUVUreUtils
