#include "toolkit/core/dialog/tool_tip_text.h"

#include "toolkit/core/strings.h"

#include <QFontMetrics>
#include <QToolTip>

#include <algorithm>
#include <string_view>

namespace VUVUre {
namespace {

/// How far a line may exceed the width before it is broken.
constexpr int kOverhang = 2;

/// The length of a line whose character at `overflow` does not fit: through its last space, else up to that character.
std::size_t lineLength(std::wstring_view text, std::size_t overflow)
{
    for (std::size_t i = overflow; i > 0; --i) {
        if (QChar::isSpace(static_cast<uint>(text[i])))
            return i + 1;
    }
    return overflow;
}

QStringList wrap(std::wstring_view text, const QFontMetrics& metrics, int limit)
{
    QStringList lines;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const bool lineFeed = text[i] == L'\n';
        if (!lineFeed && metrics.horizontalAdvance(toQString(text.substr(0, i + 1))) <= limit)
            continue;

        const std::size_t length = lineFeed ? i : lineLength(text, i);
        lines << toQString(text.substr(0, length));
        text.remove_prefix(lineFeed ? length + 1 : length);
        i = 0;
    }
    return lines << toQString(text);
}

int boldWidth(QFont font, const QString& text)
{
    font.setWeight(QFont::Bold);
    return QFontMetrics(font).horizontalAdvance(text);
}

} // namespace

QStringList toolTipLines(const std::wstring& text, int maxWidth)
{
    const QFontMetrics metrics(QToolTip::font());
    if (maxWidth <= 0 || metrics.horizontalAdvance(toQString(text)) <= maxWidth)
        return {toQString(text)};
    return wrap(text, metrics, maxWidth + kOverhang);
}

QString toolTipText(const QStringList& lines, const std::wstring& title)
{
    const QString heading = title.empty() ? QString() : "<b>" + toQString(title) + "</b><br>";
    return "<div style = 'white-space:pre'>" + heading + lines.join("<br>") + "</div>";
}

QString toolTipText(const std::wstring& text, const std::wstring& title, int maxWidth)
{
    // A title wider than the limit widens the text's lines to its own width.
    const int width = maxWidth > 0 ? std::max(maxWidth, boldWidth(QToolTip::font(), toQString(title))) : 0;
    return toolTipText(toolTipLines(text, width), title);
}

} // namespace VUVUre
