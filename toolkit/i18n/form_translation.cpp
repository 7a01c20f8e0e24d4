#include "toolkit/i18n/form_translation.h"

#include "toolkit/core/strings.h"

#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace VUVUre {
namespace {

/// The line that ends the string element which starts on line \a first, if a whole one does.
std::optional<int> endOfStringElement(const QStringList& lines, int first)
{
    // Neither <string/> nor <stringlist> matches, nor an element that runs into other markup before its end tag.
    static const QRegularExpression wholeElement(
        QStringLiteral(R"(^<string(\s[^<>]*)?(?<!/)>([^<]++|<!\[CDATA\[.*?\]\]>)*+</string\s*>)"));

    const int start = lines[first].indexOf(QLatin1String("<string"));
    if (start < 0)
        return std::nullopt;

    QString element = lines[first].mid(start);
    int last = first;
    while (!lines[last].contains(QLatin1String("</string")) && last + 1 < lines.size())
        element += QLatin1Char(' ') + lines[++last];
    return wholeElement.match(element).hasMatch() ? std::optional(last) : std::nullopt;
}

} // namespace

std::wstring translateForm(const std::wstring& form, const TSTranslationUnit::Lines& translations)
{
    QStringList lines = toQString(form).split(QLatin1Char('\n'));
    for (const auto& [lineNumber, translation] : translations) {
        if (lineNumber < 1 || lineNumber > static_cast<std::uint64_t>(lines.size()))
            break;
        const int first = static_cast<int>(lineNumber) - 1;
        const std::optional<int> last = endOfStringElement(lines, first);
        if (!last)
            break;
        if (translation.empty())
            continue;

        for (int line = first; line < *last; ++line)
            lines[line].clear();
        lines[*last] = toQString(L"<string>" + translation + L"</string>");
    }
    return toWString(lines.join(QString()));
}

} // namespace VUVUre
