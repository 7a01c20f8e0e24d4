#include "common/json_conversions.h"

#include "common/encodings.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace lenient {
namespace {

/// What each failure of one integer conversion says; null where it cannot happen.
struct IntegerErrors {
    const char* negative;
    const char* signedTooLarge;
    const char* unsignedTooLarge;
    const char* realOutOfRange;
    const char* notScalar;
};

void require(bool condition, const char* message)
{
    if (!condition)
        throw std::runtime_error(message);
}

template<typename Integer>
Integer asInteger(const Json::Value& value, const IntegerErrors& errors)
{
    using Limits = std::numeric_limits<Integer>;
    constexpr auto lowest = static_cast<Json::Int64>(Limits::min());
    constexpr auto highest = static_cast<Json::UInt64>(Limits::max());

    switch (value.type()) {
    case Json::nullValue:
    case Json::booleanValue:
        return value.asBool() ? 1 : 0;
    case Json::intValue:
        require(value.asInt64() >= lowest, errors.negative);
        require(value.asInt64() < 0 || value.asUInt64() <= highest, errors.signedTooLarge);
        return static_cast<Integer>(value.asInt64());
    case Json::uintValue:
        require(value.asUInt64() <= highest, errors.unsignedTooLarge);
        return static_cast<Integer>(value.asUInt64());
    case Json::realValue: {
        // A double cannot hold the highest 64-bit values: it would round them up to a number that does not fit.
        const auto real = static_cast<long double>(value.asDouble());
        require(real >= lowest && real <= highest, errors.realOutOfRange);
        return static_cast<Integer>(real);
    }
    case Json::stringValue:
        return static_cast<Integer>(std::strtoll(value.asString().c_str(), nullptr, 10));
    default:
        throw std::runtime_error(errors.notScalar);
    }
}

/// The decimal number at the front of the text, after any white space: digits with an optional point, or a point and
/// digits, then an optional exponent. Empty when there is none.
std::string_view leadingDecimal(std::string_view text)
{
    const auto isDigit = [text](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    const auto afterDigits = [&isDigit](std::size_t at) {
        while (isDigit(at))
            ++at;
        return at;
    };
    const auto isOneOf = [text](std::size_t at, std::string_view characters) {
        return at < text.size() && characters.find(text[at]) != std::string_view::npos;
    };

    const std::size_t start = std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size());
    std::size_t at = isOneOf(start, "+-") ? start + 1 : start;
    if (isDigit(at)) {
        at = afterDigits(at);
        if (isOneOf(at, "."))
            at = afterDigits(at + 1);
    } else if (isOneOf(at, ".") && isDigit(at + 1)) {
        at = afterDigits(at + 1);
    } else {
        return {};
    }

    const std::size_t exponent = isOneOf(at + 1, "+-") ? at + 2 : at + 1;
    if (isOneOf(at, "eE") && isDigit(exponent))
        at = afterDigits(exponent);
    return text.substr(start, at - start);
}

double leadingReal(const std::string& text)
{
    // strtod() alone would also read hexadecimal numbers, "inf" and "nan". Not by std::regex, which recurses for each
    // character that it matches: a parameter of some hundred thousand digits would overflow the stack.
    static const locale_t classic = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    const std::string number(leadingDecimal(text));
    return number.empty() ? 0.0 : strtod_l(number.c_str(), nullptr, classic);
}

} // namespace

Json::Value fromWString(std::wstring_view text)
{
    return util::unicode_to_utf8(text);
}

Json::Value& member(Json::Value& object, const wchar_t* key)
{
    return object[util::unicode_to_utf8(key)];
}

std::string asString(const Json::Value& value)
{
    require(!value.isArray() && !value.isObject(), "Type is not convertible to string");
    if (value.type() != Json::realValue)
        return value.asString();

    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value.asDouble();
    return text.str();
}

std::wstring asWString(const Json::Value& value)
{
    return util::utf8_to_unicode(asString(value));
}

Json::Int asInt(const Json::Value& value)
{
    constexpr const char* outOfRange = "unsigned integer out of signed int range";
    return asInteger<Json::Int>(value, {outOfRange, outOfRange, outOfRange, "Real out of signed integer range",
                                        "Type is not convertible to int"});
}

Json::UInt asUInt(const Json::Value& value)
{
    return asInteger<Json::UInt>(value, {"Negative integer can not be converted to unsigned integer",
                                         "signed integer out of UInt range", "unsigned integer out of UInt range",
                                         "Real out of unsigned integer range", "Type is not convertible to uint"});
}

Json::Int64 asInt64(const Json::Value& value)
{
    return asInteger<Json::Int64>(value, {nullptr, nullptr, "unsigned integer out of Int64 range",
                                          "Real out of Int64 range", "Type is not convertible to Int64"});
}

Json::UInt64 asUInt64(const Json::Value& value)
{
    return asInteger<Json::UInt64>(value, {"Negative integer can not be converted to UInt64", nullptr, nullptr,
                                           "Real out of UInt64 range", "Type is not convertible to UInt64"});
}

Json::LargestInt asLargestInt(const Json::Value& value)
{
    return asInt64(value);
}

Json::LargestUInt asLargestUInt(const Json::Value& value)
{
    return asUInt64(value);
}

double asDouble(const Json::Value& value)
{
    require(!value.isArray() && !value.isObject(), "Type is not convertible to double");
    return value.isString() ? leadingReal(value.asString()) : value.asDouble();
}

bool asBool(const Json::Value& value)
{
    if (value.isString())
        return !value.asString().empty();
    if (value.isArray() || value.isObject())
        return !value.empty();
    return value.asBool();
}

} // namespace lenient
