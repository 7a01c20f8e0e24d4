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

bool isBlank(std::wstring_view text)
{
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return QChar::isSpace(static_cast<uint>(c)); });
}

/// The shortest length, from 2 up to `end`, at which a prefix no longer fits; `end` + 1 when they all fit. Prefixes
/// grow with their length, so a search by halves finds it, after steps that double to keep long texts from costing
/// more than their lines.
template<typename Fits>
std::size_t shortestOverflow(std::size_t end, const Fits& fits)
{
    std::size_t fitting = 1;
    std::size_t step = 1;
    while (fitting + step <= end && fits(fitting + step)) {
        fitting += step;
        step *= 2;
    }
    std::size_t overflowing = std::min(fitting + step, end + 1);
    while (overflowing - fitting > 1) {
        const std::size_t middle = fitting + (overflowing - fitting) / 2;
        (fits(middle) ? fitting : overflowing) = middle;
    }
    return overflowing;
}

QStringList wrap(std::wstring_view text, const QFontMetrics& metrics, int limit)
{
    const auto fits = [&text, &metrics, limit](std::size_t length) {
        return metrics.horizontalAdvance(toQString(text.substr(0, length))) <= limit;
    };
    QStringList lines;
    // Where the next line feed after the line's first character is. Sought again only once a line has passed it, so
    // that many short lines do not each search the rest of the text.
    std::size_t lineFeed = 0;
    // A line holds at least one character: a line feed in first place stays in the text.
    while (text.size() > 1) {
        if (lineFeed == 0)
            lineFeed = std::min(text.find(L'\n', 1), text.size());
        const std::size_t overflow = shortestOverflow(lineFeed, fits);
        if (overflow > lineFeed && lineFeed == text.size())
            break;

        std::size_t length = overflow <= lineFeed ? lineLength(text, overflow - 1) : lineFeed;
        // A line that ends at a line feed, or at blanks before one, takes them along: they would make an empty line.
        const bool endsAtLineFeed = lineFeed < text.size() && isBlank(text.substr(length, lineFeed - length));
        if (endsAtLineFeed)
            length = lineFeed;
        const std::size_t taken = endsAtLineFeed ? length + 1 : length;
        lines << toQString(text.substr(0, length));
        text.remove_prefix(taken);
        lineFeed = lineFeed > taken ? lineFeed - taken : 0;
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
