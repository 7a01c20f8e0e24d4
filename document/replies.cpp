#include "common/json_text.h"
#include "document/services.h"

#include <iostream>

Json::Value CAiAsstUtils::parseJsonFromString(const std::string& text)
{
    std::string errors;
    std::optional<Json::Value> value = parseJson(text, &errors);
    if (!value)
        std::cout << "Failed to parse JSON string. Error: " << errors << std::endl;
    return std::move(value).value_or(Json::Value());
}

std::string CAiAsstUtils::GetReturnJson(bool ok)
{
    return writeJson(jsonObject({{"ret", ok ? kSuccess : kFailure}}));
}

std::string CAiAsstUtils::WrapperReturnJson(const Json::Value& data)
{
    Json::Value reply = jsonObject({{"ret", kSuccess}});
    reply["data"] = data;
    return writeJson(reply);
}

std::string CAiAsstUtils::GetReturnDataJson(bool yes)
{
    return WrapperReturnJson(yes);
}

std::string CAiAsstUtils::EscapeQuotes(const std::string& text)
{
    std::string escaped;
    for (const char byte : text) {
        if (byte == '"')
            escaped += '\\';
        escaped += byte;
    }
    return escaped;
}

bool CAiAsstUtils::wstr_replace(std::wstring& text, const std::wstring& from, const std::wstring& to)
{
    if (text.empty() || from.empty() || to.empty())
        return false;

    std::wstring replaced;
    std::size_t done = 0;
    for (std::size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, done)) {
        replaced.append(text, done, at - done).append(to);
        done = at + from.size();
    }
    text = replaced.append(text, done);
    return true;
}
