#include "common/encodings.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(Utf8, EveryLengthOfSequenceConvertsBothWays)
{
    const std::wstring text = L"\uFEFFa\0é€\U0010FFFF"s;
    const std::string bytes = "\xEF\xBB\xBF\x61\0\xC3\xA9\xE2\x82\xAC\xF4\x8F\xBF\xBF"s;
    EXPECT_EQ(util::unicode_to_utf8(text), bytes);
    EXPECT_EQ(util::utf8_to_unicode(bytes), text);
}

TEST(Utf8, WhatIsNotUnicodeIsRefused)
{
    for (const wchar_t character : {0xD800, 0xDFFF, 0x110000, -1})
        EXPECT_THROW(util::unicode_to_utf8(std::wstring(1, character)), std::range_error);

    for (const char* bytes : {"\x80", "a\xE2\x82", "\xC3(", "\xC0\x80", "\xE0\x9F\xBF", "\xED\xA0\x80",
                              "\xF4\x90\x80\x80", "\xF8\x90\x80\x80"})
        EXPECT_THROW(util::utf8_to_unicode(bytes), std::range_error) << testing::PrintToString(bytes);
}

TEST(Base64, LinesEndAfterSeventySixCharactersOfCompleteGroups)
{
    const std::string line(76, 'A');
    EXPECT_EQ(util::encode_base64("ab"), "YWI=");
    EXPECT_EQ(util::encode_base64(std::string(56, '\0')), line.substr(1) + '=');
    EXPECT_EQ(util::encode_base64(std::string(58, '\0')), line + "\r\nAA==");
}

TEST(Base64, DecodingSkipsStrangersAndGoesOnAfterPadding)
{
    EXPECT_EQ(util::decode_base64("YW\r\n*Jj"), "abc");
    EXPECT_EQ(util::decode_base64("YQ==YWI=YWJj"), "aababc");
}

} // namespace
