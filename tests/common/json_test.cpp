/*
 * Pins down how JSON values turn into text and numbers, how JSON text is parsed and written, and
 * what a parameter lookup gives for values that it cannot read. The larger checks are tables of a
 * JSON text and its expected result. parsed() turns the text into a value, and outcome() runs one
 * conversion on it and gives back the printed result or the failure message, so that one table can
 * hold both.
 */
#include "common/json_conversions.h"
#include "common/json_param.h"
#include "common/json_text.h"

#include <gmock/gmock.h>

#include <cmath>
#include <locale>

namespace {

Json::Value parsed(const char* text)
{
    // A text that does not parse throws std::bad_optional_access here, which is no
    // std::runtime_error, so outcome() does not take it for a failed conversion.
    return parseJson(text).value();
}

/// The result of a conversion as text, or the message of its failure.
template<auto convert>
std::string outcome(const char* json)
{
    // The converter is a template argument, so the instantiations share one signature and a table
    // can mix conversions to int, double and bool.
    try {
        return testing::PrintToString(convert(parsed(json)));
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
}

TEST(JsonConversions, ScalarsReadAsText)
{
    // Reals come out with six significant digits: 1234567.0 becomes 1.23457e+06. The largest
    // 64-bit unsigned integer keeps all its digits.
    const std::pair<const char*, const char*> cases[] = {
        {"null", ""},
        {"true", "true"},
        {"-42", "-42"},
        {"18446744073709551615", "18446744073709551615"},
        {"3.14159265", "3.14159"},
        {"100.0", "100"},
        {"1234567.0", "1.23457e+06"},
        {"1e-5", "1e-05"},
    };
    for (const auto& [json, text] : cases)
        EXPECT_EQ(lenient::asString(parsed(json)), text);
}

TEST(JsonConversions, NumbersAreReadLenientlyOrFailWithTheirReason)
{
    using namespace lenient;
    // Text and numbers follow different rules. Text gives its leading number or 0, and one too
    // large for the type wraps or stops at the limit: 4294967297 is 2^32 + 1 and leaves 1 as an
    // int, while the long row of nines stops at the largest Int64. A JSON number out of range
    // fails instead, and -0.5 fails as UInt64 although cutting off its fraction would give 0. An
    // exponent without digits is dropped, so 4e+x reads as 4.
    const std::tuple<std::string (*)(const char*), const char*, const char*> cases[] = {
        {outcome<asInt>, R"("  12abc")", "12"},
        {outcome<asInt>, R"("abc")", "0"},
        {outcome<asInt>, R"("4294967297")", "1"},
        {outcome<asInt>, "-2.9", "-2"},
        {outcome<asInt>, "true", "1"},
        {outcome<asInt>, "-2147483649", "unsigned integer out of signed int range"},
        {outcome<asInt>, "2147483647.5", "Real out of signed integer range"},
        {outcome<asInt>, "{}", "Type is not convertible to int"},
        {outcome<asUInt>, "4294967295", "4294967295"},
        {outcome<asUInt>, "4294967296", "signed integer out of UInt range"},
        {outcome<asUInt>, "-1", "Negative integer can not be converted to unsigned integer"},
        {outcome<asInt64>, R"("99999999999999999999")", "9223372036854775807"},
        {outcome<asInt64>, "9223372036854775808", "unsigned integer out of Int64 range"},
        {outcome<asInt64>, "9223372036854775808.0", "Real out of Int64 range"},
        {outcome<asUInt64>, R"("-1")", "18446744073709551615"},
        {outcome<asUInt64>, "-0.5", "Real out of UInt64 range"},
        {outcome<asDouble>, R"("1.5e3px")", "1500"},
        {outcome<asDouble>, R"(" -.5e")", "-0.5"},
        {outcome<asDouble>, R"("\t5.")", "5"},
        {outcome<asDouble>, R"("2E+3")", "2000"},
        {outcome<asDouble>, R"("4e+x")", "4"},
        {outcome<asDouble>, R"(".")", "0"},
        {outcome<asDouble>, R"("- 1")", "0"},
        {outcome<asDouble>, R"("0x10")", "0"},
        {outcome<asDouble>, R"("nan")", "0"},
        {outcome<asDouble>, R"("-inf")", "0"},
        {outcome<asDouble>, "[]", "Type is not convertible to double"},
        {outcome<asString>, "[]", "Type is not convertible to string"},
        {outcome<asBool>, R"("false")", "true"},
        {outcome<asBool>, "[]", "false"},
    };
    for (const auto& [convert, json, expected] : cases)
        EXPECT_EQ(convert(json), expected) << json;
}

TEST(JsonConversions, ANumberInATextOfAMillionCharactersIsRead)
{
    constexpr std::size_t kLong = 1'000'000;
    // A million ones exceed the largest double and give HUGE_VAL.
    EXPECT_EQ(lenient::asDouble(std::string(kLong, '1')), HUGE_VAL);
    EXPECT_EQ(lenient::asDouble(std::string(kLong, ' ') + "2.5"), 2.5);
    // The 1 stands too far behind the point for a double, so the value underflows to zero; the
    // comparison holds for a negative zero too.
    EXPECT_EQ(lenient::asDouble("-0." + std::string(kLong, '0') + "1e"), 0.0);
    EXPECT_EQ(lenient::asDouble("7" + std::string(kLong, 'x')), 7.0);
}

TEST(JsonConversions, ADecimalCommaInTheLocaleChangesNothing)
{
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    const Json::Value half = 0.5;
    // The new locale takes over the facet and frees it with its last copy. The global locale
    // belongs to the whole process, so the previous one is put back at the end; a failed check
    // before that does not leave the function.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    EXPECT_EQ(lenient::asString(half), "0.5");
    EXPECT_EQ(lenient::asDouble("0.5"), 0.5);
    std::locale::global(previous);
}

TEST(JsonConversions, WideTextIsStoredAsUtf8)
{
    Json::Value object;
    lenient::member(object, L"ключ") = lenient::fromWString(L"€");
    EXPECT_EQ(writeJson(object), "{\"ключ\":\"€\"}\n");
    EXPECT_EQ(lenient::asWString(object["ключ"]), L"€");
    // Empty wide text stays a string and does not become null.
    EXPECT_TRUE(lenient::fromWString(L"").isString());
}

TEST(JsonText, HostileTextDoesNotParse)
{
    // The texts are an empty one, an unclosed object, a trailing comma, very deep nesting, a
    // surrogate encoded as UTF-8 and a lead byte with no continuation. The deep one must fail with
    // a message and not exhaust the stack.
    for (const std::string& text : {std::string(), std::string("{"), std::string("[1,]"), std::string(100'000, '['),
                                    std::string("\"\xED\xA0\x80\""), std::string("[\"\xC3\"]")}) {
        std::string errors;
        EXPECT_FALSE(parseJson(text, &errors)) << text.substr(0, 20);
        EXPECT_NE(errors, "");
    }
    EXPECT_EQ(writeJson(parsed(R"(/* note */ ["\ud83d\ude00", "\u0000"])")), "[\"😀\",\"\\u0000\"]\n");
}

TEST(JsonText, ALoneSurrogateReadsAsTheReplacementCharacter)
{
    // Each text is an array of one string, as JSON and as the string that it reads as.
    const std::pair<const char*, std::string> cases[] = {
        {R"(["\ud800"])", "\uFFFD"},
        {R"(["a\udc00b"])", "a\uFFFDb"},
        {R"(["cut \uD83D"])", "cut \uFFFD"},
        {R"(["\ud83d\ude00\ud800"])", "😀\uFFFD"},
        {R"(["\udc00\ud83d\ude00"])", "\uFFFD😀"},
        {R"(["\ud800\ud83d\ude00"])", "\uFFFD😀"},
        {R"(["\ude00\ud83d"])", "\uFFFD\uFFFD"},
        {R"(["\ud800\u0041"])", "\uFFFDA"},
        {R"(["\ud800\n"])", "\uFFFD\n"},
        {R"(["\uDBFF\uDFFF\uE000"])", "\U0010FFFF\uE000"},
        {R"(["\\ud800"])", "\\ud800"},
        {R"(["\\\ud800"])", "\\\uFFFD"},
        {R"(["\ud800\\udc00"])", "\uFFFD\\udc00"},
        {R"(["a\u0000b"])", std::string("a\0b", 3)},
        {R"(/* \ud800 */ ["\ud800"])", "\uFFFD"},
    };
    for (const auto& [json, text] : cases) {
        const std::optional<Json::Value> value = parseJson(json);
        ASSERT_TRUE(value) << json;
        EXPECT_EQ((*value)[0].asString(), text) << json;
    }

    const Json::Value object = parsed(R"({"\udc00key":"\ud800"})");
    EXPECT_EQ(object.getMemberNames(), std::vector<std::string>{"\uFFFDkey"});
    std::string errors;
    // Replacing the surrogate must not hide the trailing comma, which still fails.
    EXPECT_FALSE(parseJson(R"(["\ud800", ])", &errors));
    EXPECT_NE(errors, "");
}

TEST(JsonParam, WhatCannotBeReadCountsAsMissing)
{
    const Json::Value request = parsed(R"({"n":"7 pages","list":[1,2],"big":1e30,"real":3.0,"zero":0})");
    const JsonParam params(request);

    EXPECT_EQ(params["n"].integer(), 7);
    EXPECT_EQ(params["zero"].as<int>(), 0);
    EXPECT_EQ(params["list"].elements().size(), 2U);
    EXPECT_TRUE(params.elements().empty());
    // A list is no number, 1e30 does not fit an int, and a lookup inside a text or a list finds
    // nothing instead of throwing.
    for (const JsonParam& missing :
         {params["absent"], params["list"], params["big"], params["n"]["inner"], params["list"]["inner"]})
        EXPECT_EQ(missing.as<int>(), std::nullopt);
    EXPECT_TRUE(params["zero"].isInteger());
    // 3.0 has a whole value but is written as a real, and counts as one.
    EXPECT_FALSE(params["real"].isInteger());
}

} // namespace
