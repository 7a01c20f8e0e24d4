#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace VUVUre {

/// The lines that a tool tip shows `text` in. Once the text is wider than `maxWidth` it is broken at spaces, and at its
/// line feeds too; a text that fits, or any text when `maxWidth` is 0 or less, is one line, line feeds and all.
QStringList toolTipLines(const std::wstring& text, int maxWidth);

/// The rich text that shows the lines, under the title in bold when there is one.
QString toolTipText(const QStringList& lines, const std::wstring& title = {});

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
