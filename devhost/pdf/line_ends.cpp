/*
 * Joins a line that ends in a hyphen to the next one, judging by the whole characters on both
 * sides of the hyphen, even where they take two code units.
 */
#include "devhost/pdf/line_ends.h"

namespace devhost::pdf {
namespace {

constexpr char16_t kSoftHyphen = 0xAD;

bool isHyphen(QChar character)
{
    constexpr char16_t kHyphen = 0x2010;
    return character == '-' || character == kSoftHyphen || character == kHyphen;
}

/// A letter, or an accent that a letter carries.
bool endsWord(char32_t character)
{
    return QChar::isLetter(character) || QChar::isMark(character);
}

} // namespace

char32_t firstCharacterOf(QStringView text)
{
    if (text.size() >= 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[0], text[1]);
    return text.isEmpty() ? 0 : text[0].unicode();
}

char32_t lastCharacterOf(QStringView text)
{
    const qsizetype size = text.size();
    if (size >= 2 && text[size - 1].isLowSurrogate() && text[size - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[size - 2], text[size - 1]);
    return size > 0 ? text[size - 1].unicode() : 0;
}

bool joinHyphenated(QString& text, const QString& next)
{
    const int size = text.size();
    // A hyphen that stands alone or after a blank is a dash, and the text stays as it is.
    if (size < 2 || !isHyphen(text[size - 1]) || text[size - 2].isSpace() || next.isEmpty())
        return false;
    // The hyphen is left out before the last character is looked at: "exam-" and "ple" give m and
    // p, hence "example", while "A4-" ends in a digit and keeps its hyphen.
    const bool brokeAWord =
        text[size - 1] == kSoftHyphen
        || (endsWord(lastCharacterOf(QStringView(text).left(size - 1))) && QChar::isLower(firstCharacterOf(next)));
    if (brokeAWord)
        text.chop(1);
    text += next;
    return true;
}

} // namespace devhost::pdf
