#include "common/json_param.h"

#include "common/json_conversions.h"

#include <stdexcept>
#include <tuple>

JsonParam::JsonParam(const Json::Value& value)
    : m_value(&value)
{}

JsonParam JsonParam::operator[](const char* key) const
{
    return JsonParam(m_value->isObject() ? (*m_value)[key] : Json::Value::nullSingleton());
}

std::vector<JsonParam> JsonParam::elements() const
{
    return m_value->isArray() ? std::vector<JsonParam>(m_value->begin(), m_value->end()) : std::vector<JsonParam>();
}

bool JsonParam::isInteger() const
{
    return m_value->type() == Json::intValue || m_value->type() == Json::uintValue;
}

bool JsonParam::flag() const
{
    return lenient::asBool(*m_value);
}

template<typename T>
std::optional<T> JsonParam::as() const
{
    constexpr std::tuple conversions{&lenient::asString, &lenient::asWString, &lenient::asInt,   &lenient::asUInt,
                                     &lenient::asInt64,  &lenient::asUInt64,  &lenient::asDouble};
    if (isMissing())
        return std::nullopt;
    try {
        return std::get<T (*)(const Json::Value&)>(conversions)(*m_value);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

template std::optional<std::string> JsonParam::as() const;
template std::optional<std::wstring> JsonParam::as() const;
template std::optional<int> JsonParam::as() const;
template std::optional<unsigned> JsonParam::as() const;
template std::optional<Json::Int64> JsonParam::as() const;
template std::optional<Json::UInt64> JsonParam::as() const;
template std::optional<double> JsonParam::as() const;
