#include "toolkit/core/strings.h"

namespace VUVUre {

QString toQString(std::wstring_view text)
{
    // QString::fromStdWString would take a leading U+FEFF or U+FFFE for a byte-order mark.
    QString result;
    result.reserve(static_cast<int>(text.size()));
    for (const wchar_t character : text) {
        const auto codePoint = static_cast<char32_t>(character);
        if (codePoint > QChar::LastValidCodePoint) {
            result += QChar::ReplacementCharacter;
        } else if (QChar::requiresSurrogates(codePoint)) {
            result += QChar(QChar::highSurrogate(codePoint));
            result += QChar(QChar::lowSurrogate(codePoint));
        } else {
            result += QChar(codePoint);
        }
    }
    return result;
}

} // namespace VUVUre
