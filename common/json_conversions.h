#pragma once

/// \file
/// What the plug-in adds to Json::Value: wide text, and conversions under which numbers read as text and text as
/// numbers. They never depend on the user's locale. To read a request, use JsonParam, which does not throw.

#include <json/value.h>

#include <string>
#include <string_view>

namespace lenient {

/// A string value of wide text. Like all wide forms here, it throws std::range_error for text that is not Unicode.
Json::Value fromWString(std::wstring_view text);

/// The member of that name, added as null when it is missing.
Json::Value& member(Json::Value& object, const wchar_t* key);

/// Null is empty, and a real has six significant digits. Throws std::runtime_error for an array or an object.
std::string asString(const Json::Value& value);
std::wstring asWString(const Json::Value& value);

/// Text gives its leading number, or 0; the 32-bit forms keep its low bits. A real is truncated.
/// These throw std::runtime_error for an array, an object or a number out of range.
Json::Int asInt(const Json::Value& value);
Json::UInt asUInt(const Json::Value& value);
Json::Int64 asInt64(const Json::Value& value);
Json::UInt64 asUInt64(const Json::Value& value);
Json::LargestInt asLargestInt(const Json::Value& value);
Json::LargestUInt asLargestUInt(const Json::Value& value);
double asDouble(const Json::Value& value);

/// True for a number other than zero, and for a text, an array or an object that is not empty.
bool asBool(const Json::Value& value);

} // namespace lenient
