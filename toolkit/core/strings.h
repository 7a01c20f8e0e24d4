#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace VUVUre {

/// The toolkit's interface speaks wide strings, one element to a code point; Qt speaks UTF-16.
QString toQString(std::wstring_view text);

inline std::wstring toWString(const QString& text)
{
    return text.toStdWString();
}

} // namespace VUVUre
