#include "common/json_text.h"

#include "common/encodings.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <memory>

namespace {

/// The reader turns an escaped lone surrogate into bytes that no later conversion would accept.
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
