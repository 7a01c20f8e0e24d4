/*
 * Checks the helpers that format, split, cut, trim, replace, compare and copy text, mainly at the
 * edges: null, empty and out-of-range input.
 */
#include "common/text.h"

#include <gmock/gmock.h>

namespace {

using namespace Common;
using testing::ElementsAre;

TEST(Text, FormattingHasNoLengthLimitAndNeedsNoLocale)
{
    const std::wstring name(5000, L'я');
    EXPECT_EQ(wstr_format(L"Save “%ls”? %d", name.c_str(), 7), L"Save “" + name + L"”? 7");
    EXPECT_EQ(wstr_format(nullptr), L"");
    EXPECT_EQ(str_format("%02x-%s", 10, "é"), "0a-é");
}

TEST(Text, SplittingAppendsThePiecesThatAreNotEmpty)
{
    // The calls add to the same list. Null adds nothing, and an empty separator leaves the text in
    // one piece.
    std::vector<std::wstring> pieces;
    SplitString(L"::a::::b::", pieces, L"::");
    SplitString(nullptr, pieces, L",");
    SplitString(L"c d", pieces, L",");
    SplitString(L"e", pieces, L"");
    EXPECT_THAT(pieces, ElementsAre(L"a", L"b", L"c d", L"e"));
}

TEST(Text, CuttingStaysWithinTheText)
{
    // The first case needs a wchar_t that holds an emoji in one unit. A start of -1 with a length
    // of 2 covers positions -1 and 0, so only a is left.
    const std::pair<std::wstring, const wchar_t*> cases[] = {
        {Midstr(L"😀bcd", 1, 2), L"bc"},         {Midstr(L"abcd", 2, -1), L"cd"},
        {Midstr(L"abcd", 9, 1), L""},           {Midstr(L"abcd", -1, 2), L"a"},
        {wstr_left(L"ab", 5), L"ab"},           {wstr_right(L"abc", 2), L"bc"},
        {wstr_right(L"ab", 5), L"ab"},          {wstr_TrimLeft(L"--a-", L'-'), L"a-"},
        {wstr_TrimRight(L"-a--", L'-'), L"-a"}, {wstr_TrimRight(L"--", L'-'), L""},
        {wstr_TrimLeft(nullptr, L'-'), L""},    {ToWsString(L"ab\0cd", 5), L"ab"},
    };
    for (const auto& [result, expected] : cases)
        EXPECT_EQ(result, expected);
}

TEST(Text, ReplacingLeavesNoOccurrenceAndAlwaysEnds)
{
    // Passes repeat until nothing matches: a////b, a//b, a/b. If the replacement contains the
    // searched text, repeating would never end, so one pass is made.
    EXPECT_EQ(wstr_replace(L"a////b", L"//", L"/"), L"a/b");
    EXPECT_EQ(wstr_replace(L"aXa", L"a", L"aa"), L"aaXaa");
    EXPECT_EQ(wstr_replace(L"abc", L"", L"x"), L"abc");
}

TEST(Text, OnlyLatinLettersAreComparedWithoutCase)
{
    EXPECT_TRUE(EqualNoCase("Read.PDF", "rEAD.pdf"));
    EXPECT_FALSE(EqualNoCase("pdf", "pdfs"));
    EXPECT_FALSE(EqualNoCase(L"Ä", L"ä"));
}

TEST(Text, ABoundedCopyFillsTheSmallerOfTheTwoSizes)
{
    std::string buffer(12, '#');
    // Ten characters, up to the space after than, fill the given size, and the two marks behind
    // them stay.
    strncpy_s(buffer.data(), 10, "more than eight bytes", 100);
    EXPECT_EQ(buffer, "more than ##");

    std::wstring wide(4, L'#');
    wcscpy_s(wide.data(), wide.size(), L"abc", 2);
    EXPECT_EQ(wide, L"ab##");
}

} // namespace
