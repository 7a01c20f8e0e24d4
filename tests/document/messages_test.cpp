#include "document/services.h"
#include "tests/support/qt.h"

namespace {

using Utils = CAiAsstUtils;

TEST(Messages, AreOneLineOfSortedJsonInRawUtf8)
{
    Utils::DocInfo document;
    document.id = "/a/b.pdf";
    document.fileName = "b.pdf";
    document.pageCount = 3;
    document.hash = "never sent";
    document.permissionStatus = 0xFFFFFFEC;
    document.copy = false;

    const std::pair<std::string, std::string> cases[] = {
        {Utils::GetReturnJson(true), R"({"ret":0})"},
        {Utils::GetReturnJson(false), R"({"ret":999})"},
        {Utils::WrapperReturnJson({}), R"({"data":null,"ret":0})"},
        {Utils::GetReturnDataJson(false), R"({"data":false,"ret":0})"},
        {Utils::wakeAIJson("第一\n\"页\"", "t"),
         R"({"data":{"contents":"第一\n\"页\"","originData":{"textId":"t"}},"name":"wakeAI"})"},
        {Utils::ai_callAIJson({"explain", "c", "t", "custom", true}),
         R"({"data":{"contents":"c","originData":{"textId":"t"},"type":"explain"},"name":"callAI"})"},
        {Utils::ai_changeDocJson(document),
         R"({"data":{"fileName":"b.pdf","id":"/a/b.pdf","pageCount":3,"permission":)"
         R"({"copy":false,"extract":false,"modify":true,"permissionStatus":4294967276}},"name":"changeDoc"})"},
        {Utils::ai_changeDocJson({}), R"({"name":"changeDoc"})"},
        {Utils::ai_closeDocJson(nullptr), R"({"name":"closeDoc"})"},
        {Utils::setMode(true), R"({"data":{"isBlack":true},"name":"setMode"})"},
        {Utils::ai_updateUserJson("logout", ""),
         R"({"data":{"eventType":"logout","token":""},"name":"updateUser","ret":0})"},
        {Utils::ai_getSelectTextJson({"c", "t", "x", false}),
         R"({"data":{"contents":"c","textId":"t"},"name":"getSelectText","ret":0})"},
        {Utils::ai_getSelectTextJson({"c", "t", "x", true}),
         R"({"data":{"contents":"c","extra":{"custom":"x"},"textId":"t"},"name":"getSelectText","ret":0})"},
    };
    for (const auto& [message, expected] : cases)
        EXPECT_EQ(message, expected + '\n');
}

TEST(Messages, UnparsableParametersAreReportedAndReadAsNull)
{
    testing::internal::CaptureStdout();
    EXPECT_TRUE(Utils::parseJsonFromString("").isNull());
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::StartsWith("Failed to parse JSON string. Error: "));
}

TEST(Messages, OnlyQuotesGainABackslash)
{
    EXPECT_EQ(Utils::EscapeQuotes(R"(a\"b"\)"), R"(a\\"b\"\)");
}

TEST(Messages, ReplacingNeverLooksAtItsOwnResult)
{
    std::wstring text = L"a\r\r\nb\r\n";
    EXPECT_FALSE(Utils::wstr_replace(text, L"\r\n", L""));
    EXPECT_TRUE(Utils::wstr_replace(text, L"\r\n", L"\n"));
    EXPECT_EQ(text, L"a\r\nb\n");
}

} // namespace
