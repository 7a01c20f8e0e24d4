#include "devhost/pdf/line_ends.h"

namespace devhost::pdf {
namespace {

bool isHyphen(QChar character)
{
    constexpr char16_t kSoftHyphen = 0xAD;
    constexpr char16_t kHyphen = 0x2010;
    return character == '-' || character == kSoftHyphen || character == kHyphen;
}

} // namespace

bool joinHyphenated(QString& text, const QString& next)
{
    const int size = text.size();
    if (size < 2 || !isHyphen(text[size - 1]) || text[size - 2].isSpace() || next.isEmpty())
        return false;
    if (text[size - 2].isLetter() && next[0].isLower())
        text.chop(1);
    text += next;
    return true;
}

} // namespace devhost::pdf
