#pragma once

/// \file
/// JSON as it travels between the plug-in and its page.

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

/// Reads any JSON value, comments allowed. The escape of a lone surrogate, such as "\ud800", reads as U+FFFD. Answers
/// nothing, and says why in \p errors, for a text that is no JSON, is nested too deeply or holds bytes that are no
/// UTF-8.
std::optional<Json::Value> parseJson(std::string_view text, std::string* errors = nullptr);

/// One line of UTF-8 without white space, members in the order of their keys, ended by a line feed.
std::string writeJson(const Json::Value& value);

/// An object of the given members.
/// \code
/// writeJson(jsonObject({{"name", "setMode"}, {"data", jsonObject({{"isBlack", true}})}}));
/// \endcode
Json::Value jsonObject(std::initializer_list<std::pair<const char*, Json::Value>> members);
