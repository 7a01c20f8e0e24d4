#include "devhost/pdf/line_ends.h"

namespace devhost::pdf {
namespace {

constexpr char16_t kSoftHyphen = 0xAD;

bool isHyphen(QChar character)
{
    constexpr char16_t kHyphen = 0x2010;
    return character == '-' || character == kSoftHyphen || character == kHyphen;
}

/// The character of \p text that ends before \p end, which is above 0, whole even where it takes two code units.
char32_t characterBefore(const QString& text, int end)
{
    if (end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[end - 2], text[end - 1]);
    return text[end - 1].unicode();
}

/// The character that starts \p text, which must not be empty.
char32_t firstCharacter(const QString& text)
{
    if (text.size() >= 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[0], text[1]);
    return text[0].unicode();
}

/// A letter, or an accent that a letter carries.
bool endsWord(char32_t character)
{
    return QChar::isLetter(character) || QChar::isMark(character);
}

} // namespace

bool joinHyphenated(QString& text, const QString& next)
{
    const int size = text.size();
    if (size < 2 || !isHyphen(text[size - 1]) || text[size - 2].isSpace() || next.isEmpty())
        return false;
    const bool brokeAWord = text[size - 1] == kSoftHyphen
                            || (endsWord(characterBefore(text, size - 1)) && QChar::isLower(firstCharacter(next)));
    if (brokeAWord)
        text.chop(1);
    text += next;
    return true;
}

} // namespace devhost::pdf
