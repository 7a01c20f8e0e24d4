/*
 * Passes typed texts through the number checker and compares what is left of them. Most cases are
 * intermediate texts, where unfinished input such as "-" must survive so that the user can go on
 * typing; a final text is held to stricter rules.
 */
#include "tests/toolkit/support/toolkit_state.h"
#include "toolkit/controls/edits/only_num_checker.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace VUVUre {
namespace {

// ModifyString edits its argument in place, so the text is taken by value and the copy returned.
std::wstring corrected(const OnlyNumChecker& checker, std::wstring text, bool final = false)
{
    checker.ModifyString(text, final);
    return text;
}

TEST(OnlyNumChecker, CutsAndClampsIntegers)
{
    // The text is cut at the first character that does not fit, so "12a34" leaves "12" and not
    // "1234". A 5 below the minimum of 10 stays, since it may become 50. The 400 nines exceed even
    // a double and must still end at the maximum.
    const struct {
        int min, max;
        std::wstring typed, left;
    } cases[] = {
        {-100, 100, L"500", L"100"},
        {-100, 100, L"-200", L"-100"},
        {-100, 100, L"-", L"-"},
        {-100, 100, L"12a34", L"12"},
        {-100, 100, L"1.5", L"1"},
        {-100, 100, L"1-", L"1"},
        {-100, 100, L"+1", L""},
        {-100, 100, L"-99999999999", L"-100"},
        {0, 100, L"-1", L""},
        {10, 99, L"5", L"5"},
        {0, 2147483647, std::wstring(400, L'9'), L"2147483647"},
    };
    for (const auto& [min, max, typed, left] : cases) {
        OnlyNumChecker checker;
        checker.setIntegerMode(true, min, max, {});
        EXPECT_EQ(corrected(checker, typed), left) << typed;
    }
}

TEST(OnlyNumChecker, CutsAndClampsDecimals)
{
    const test::ToolkitState state;
    QLocale::setDefault(QLocale::c());
    // With decimals, a clamped value is the limit at full precision less its last character:
    // 100.00 leaves "100.0" and 0.250 leaves "0.25". In the last row, whose maximum is the largest
    // int, -5 stays although the minimum is -1.
    const struct {
        double min, max;
        int precision;
        std::wstring typed, left;
    } cases[] = {
        {0, 100, 2, L"3.14159", L"3.14"}, {0, 100, 2, L"3.", L"3."},         {0, 100, 2, L"3.1.", L"3.1"},
        {0, 100, 0, L"3.1", L"3."},       {0, 100, 2, L"101.", L"100.0"},    {0, 100, 1, L"101", L"100."},
        {0, 100, 0, L"101", L"100"},      {0, 0.25, 3, L".5", L"0.25"},      {-1, 1, 2, L"-5", L"-1.0"},
        {-9, -1, 2, L"-.", L"-."},        {-1, 2147483647, 2, L"-5", L"-5"},
    };
    for (const auto& [min, max, precision, typed, left] : cases) {
        OnlyNumChecker checker;
        checker.setDecimalMode(true, min, max, precision, {});
        EXPECT_EQ(corrected(checker, typed), left) << typed;
    }
}

TEST(OnlyNumChecker, OnlyAFinalTextIsRaisedToAPositiveMinimum)
{
    OnlyNumChecker checker;
    checker.setIntegerMode(true, 10, 99, {});
    EXPECT_EQ(corrected(checker, L"5", true), L"10");

    // With the mode off, even a final text with a letter passes unchanged.
    checker.setIntegerMode(false, 10, 99, {});
    EXPECT_EQ(corrected(checker, L"5x", true), L"5x");
}

TEST(OnlyNumChecker, UsesTheLocalesCommaButAMinusSignThatCanBeTyped)
{
    const test::ToolkitState state;
    // Swedish locale data uses a minus sign other than the keyboard's hyphen, yet the hyphen must
    // be accepted. The point is no separator here, so "1.25" is cut to "1".
    QLocale::setDefault(QLocale(QLocale::Swedish));
    OnlyNumChecker checker;
    checker.setDecimalMode(true, -1.5, 1.5, 2, {});

    EXPECT_EQ(corrected(checker, L"-1,25"), L"-1,25");
    EXPECT_EQ(corrected(checker, L"-1,75"), L"-1,5");
    EXPECT_EQ(corrected(checker, L"1.25"), L"1");
}

} // namespace
} // namespace VUVUre
