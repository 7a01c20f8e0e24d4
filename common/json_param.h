#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <vector>

/// Reads the parameters of a request, whatever their shape, without ever throwing.
///
/// Scalars convert as in common/json_conversions.h. What is absent, null or cannot be converted counts as missing.
/// It refers to the value that it reads, so that value has to outlive it.
/// \code
/// const Json::Value request = CAiAsstUtils::parseJsonFromString(params);
/// const std::string textId = JsonParam(request)["originData"]["textId"].text();
/// const int endPage = JsonParam(request)["endPage"].as<int>().value_or(pageCount);
/// \endcode
class JsonParam
{
public:
    explicit JsonParam(const Json::Value& value);
    explicit JsonParam(Json::Value&&) = delete;

    /// A member; missing unless this is an object that has it.
    JsonParam operator[](const char* key) const;

    /// The elements of an array; none for anything else.
    std::vector<JsonParam> elements() const;

    bool isMissing() const { return m_value->isNull(); }

    /// True only for a number that was written without fraction or exponent.
    bool isInteger() const;

    const Json::Value& value() const { return *m_value; }

    /// The value as std::string, std::wstring, int, unsigned, Json::Int64, Json::UInt64 or double; nothing when
    /// missing.
    template<typename T>
    std::optional<T> as() const;

    /// These read a missing value as empty, 0 or false.
    std::string text() const { return as<std::string>().value_or(std::string()); }
    int integer() const { return as<int>().value_or(0); }
    bool flag() const;

private:
    const Json::Value* m_value;
};
