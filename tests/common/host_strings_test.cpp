/*
 * Checks that text keeps its characters on the way between UTF-8, wide strings and the host's own
 * strings, and that a bad length reported by the host ends in an exception.
 */
#include "common/host_strings.h"
#include "tests/support/test_host.h"

namespace {

using namespace std::string_literals;
using HostStrings = test::HostTest;

TEST_F(HostStrings, ConversionsKeepEveryCharacter)
{
    // The cases are empty text, characters of two and four UTF-8 bytes, and a leading byte order
    // mark with an embedded null, both of which must survive.
    const std::pair<std::wstring, std::string> cases[] = {
        {L"", ""}, {L"é😀", "\xC3\xA9\xF0\x9F\x98\x80"}, {L"\uFEFFx\0y"s, "\uFEFFx\0y"s}};
    for (const auto& [wide, bytes] : cases) {
        EXPECT_EQ(Common::ToString(wide), bytes);
        EXPECT_EQ(Common::ToWString(bytes), wide);
    }
}

TEST_F(HostStrings, AnImpossibleLengthThrowsAndLeaksNothing)
{
    entries().answer<HostByteStringGetLength>(-1);
    EXPECT_THROW(Common::ToString(L"text"), std::length_error);
}

TEST_F(HostStrings, AnArgumentIsNotReadAsAFormat)
{
    EXPECT_EQ(Common::WideStringFormat(L"Keep %ls?", L"100%ls"), L"Keep 100%ls?");
}

TEST_F(HostStrings, NewHostStringsReadBack)
{
    EXPECT_EQ(Common::ZTWideStringToWstring(Common::CreateZTWideString(L"первый")), L"первый");
    EXPECT_EQ(Common::ZTWideStringToWstring(nullptr), L"");
    EXPECT_EQ(Common::CreateZTByteString("a\0b"s).text(), "a");
}

} // namespace
