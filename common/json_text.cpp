#include "common/json_text.h"

#include "common/encodings.h"

#include <QChar>

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <charconv>
#include <memory>

namespace {

/// "\uXXXX": a backslash, a "u" and four hexadecimal digits.
constexpr std::size_t kEscapeLength = 6;
constexpr std::size_t kEscapeDigits = 4;
constexpr int kHexadecimal = 16;
constexpr std::string_view kReplacementEscape = "\\ufffd";

/// The UTF-16 unit that a "\uXXXX" at \p at of \p text stands for; none when no such escape begins there.
std::optional<unsigned> escapedUnit(std::string_view text, std::size_t at)
{
    if (text.size() < kEscapeLength || at > text.size() - kEscapeLength || text.compare(at, 2, "\\u") != 0)
        return std::nullopt;
    const char* digits = text.data() + at + 2;
    unsigned unit = 0;
    const auto [end, failure] = std::from_chars(digits, digits + kEscapeDigits, unit, kHexadecimal);
    if (failure != std::errc() || end != digits + kEscapeDigits)
        return std::nullopt;
    return unit;
}

/// The characters that an escape spans, a surrogate pair counted as one escape, and whether it is that of a lone
/// surrogate.
struct Escape {
    std::size_t length;
    bool lone;
};

/// The escape that the backslash at \p at of \p text begins.
Escape escapeAt(std::string_view text, std::size_t at)
{
    const std::optional<unsigned> unit = escapedUnit(text, at);
    if (!unit)
        return {2, false};
    if (!QChar::isHighSurrogate(*unit))
        return {kEscapeLength, QChar::isLowSurrogate(*unit)};
    const std::optional<unsigned> low = escapedUnit(text, at + kEscapeLength);
    if (low && QChar::isLowSurrogate(*low))
        return {2 * kEscapeLength, false};
    return {kEscapeLength, true};
}

/// \p text with the escape of each lone surrogate turned into that of U+FFFD; none when it holds no such escape. A
/// high surrogate is lone unless the escape of a low one follows at once. The text keeps its length, so that the
/// reader's positions in its messages still hold.
///
/// Outside comments, which the reader drops, a backslash stands only in strings, where each begins an escape; so "\\"
/// followed by "ud800" is no escape of a surrogate. Keys are strings like any other.
std::optional<std::string> withLoneSurrogatesReplaced(std::string_view text)
{
    std::optional<std::string> amended;
    for (std::size_t at = text.find('\\'); at != std::string_view::npos;) {
        const Escape escape = escapeAt(text, at);
        if (escape.lone) {
            if (!amended)
                amended.emplace(text);
            amended->replace(at, kEscapeLength, kReplacementEscape);
        }
        at = text.find('\\', at + escape.length);
    }
    return amended;
}

/// Bytes that are no UTF-8 stay what they are in the reader's strings, and no later conversion would accept them.
bool holdsOnlyUnicode(const Json::Value& value)
{
    const char* begin = nullptr;
    const char* end = nullptr;
    if (value.getString(&begin, &end))
        return util::isWellFormedUtf8({begin, static_cast<std::size_t>(end - begin)});
    return std::all_of(value.begin(), value.end(), holdsOnlyUnicode);
}

Json::CharReaderBuilder readerSettings()
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["allowTrailingCommas"] = false;
    return builder;
}

Json::StreamWriterBuilder writerSettings()
{
    // Json::FastWriter has this layout, but it would escape every character outside ASCII.
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["commentStyle"] = "None";
    builder["emitUTF8"] = true;
    return builder;
}

} // namespace

std::optional<Json::Value> parseJson(std::string_view text, std::string* errors)
{
    static const Json::CharReaderBuilder settings = readerSettings();

    // A page's JSON.stringify writes a lone surrogate as an escape, say for a text cut between the two halves of a
    // pair, and the reader would refuse the text or keep bytes that are no UTF-8.
    const std::optional<std::string> amended = withLoneSurrogatesReplaced(text);
    if (amended)
        text = *amended;

    std::string failure;
    try {
        Json::Value value;
        const std::unique_ptr<Json::CharReader> reader(settings.newCharReader());
        if (reader->parse(text.data(), text.data() + text.size(), &value, &failure)) {
            if (holdsOnlyUnicode(value))
                return value;
            failure = "A string is not Unicode.";
        }
    } catch (const Json::Exception& exception) {
        failure = exception.what();
    }
    if (errors)
        *errors = failure;
    return std::nullopt;
}

std::string writeJson(const Json::Value& value)
{
    static const Json::StreamWriterBuilder settings = writerSettings();
    return Json::writeString(settings, value) + '\n';
}

Json::Value jsonObject(std::initializer_list<std::pair<const char*, Json::Value>> members)
{
    Json::Value object(Json::objectValue);
    for (const auto& [key, value] : members)
        object[key] = value;
    return object;
}
