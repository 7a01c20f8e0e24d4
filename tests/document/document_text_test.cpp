#include "document/text_ids.h"
#include "sdk/entries/document.h"
#include "sdk/entries/pdf_page.h"
#include "tests/document/open_document_test.h"
#include "tests/support/call_log.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

using test::PdfBuilder;

namespace {

using DocumentText = OpenDocumentTest;

TEST_F(DocumentText, OffsetsCountCodePoints)
{
    open(PdfBuilder().page({"Да😀"}).page().page({"One", "Two"}));
    EXPECT_EQ(CAiAsstUtils::getDocText("{}"),
              R"({"data":{"content":"Да😀\nOne\nTwo\n","offsets":[[0,4],[4,4],[4,12]]},"ret":0})"
              "\n");
}

TEST_F(DocumentText, ReadsTheRangeThatIsAskedFor)
{
    EXPECT_EQ(CAiAsstUtils::getDocText("{}"), kFailed);
    open(PdfBuilder().page({"a"}).page({"b"}).page({"c"}));

    const std::pair<const char*, const char*> served[] = {
        {R"({"startPage":1,"endPage":1})", "b\n"},       {R"({"startPage":2,"endPage":1})", "b\nc\n"},
        {R"({"startPage":"1","endPage":10})", "b\nc\n"}, {R"({"endPage":1})", "a\nb\n"},
        {R"({"startPage":2,"endPage":null})", "c\n"},
    };
    for (const auto& [params, content] : served)
        EXPECT_EQ(dataOf(CAiAsstUtils::getDocText(params))["content"], content) << params;

    for (const char* params : {"", "{", R"({"startPage":-1})", R"({"startPage":3})", R"({"endPage":0})"})
        EXPECT_EQ(CAiAsstUtils::getDocText(params), kFailed) << params;
}

TEST_F(DocumentText, PagesThatCannotBeReadAreLeftOut)
{
    open(PdfBuilder().page({"a"}).page({"b"}).page({"c"}));
    entries().replace<HostPdfPageGetParseState>([calls = 0](_t_ZPD_Page*) mutable { return ++calls == 1; });
    entries().replace<HostTextPageEntry3>([calls = 0](_t_ZPD_TextPage*) mutable { return ++calls != 2; });
    EXPECT_EQ(writeJson(dataOf(CAiAsstUtils::getDocText("{}"))), "{\"content\":\"c\\n\",\"offsets\":[[0,2]]}\n");
    EXPECT_EQ(writeJson(dataOf(CAiAsstUtils::getDocText("{}"))), "{\"content\":\"\",\"offsets\":[]}\n");
}

TEST_F(DocumentText, ReadsAPageOnlyOnceItsStateIsKnown)
{
    open(PdfBuilder().page({"a"}).page({"b"}));
    entries().replace<HostPdfPageGetParseState>([calls = 0](_t_ZPD_Page*) mutable { return ++calls == 1; });
    const test::CallLog log(entries());
    CAiAsstUtils::getDocText("{}");

    std::vector<std::string> pageCalls;
    for (const std::string& call : log.calls()) {
        if (call.rfind("HostPdfPage", 0) == 0 || call.rfind("HostPdfParseOptions", 0) == 0 || call == "HostTextPageNew"
            || call == "HostTextPageDestroy")
            pageCalls.push_back(call);
    }
    const std::vector<std::string> expected = {
        "HostPdfPageNew",           "HostPdfPageLoad", "HostPdfPageGetParseState", "HostPdfPageDestroy",
        "HostPdfPageNew",           "HostPdfPageLoad", "HostPdfPageGetParseState", "HostPdfParseOptionsNew",
        "HostPdfPageParseContents", "HostTextPageNew", "HostTextPageDestroy",      "HostPdfParseOptionsDestroy",
        "HostPdfPageDestroy",
    };
    EXPECT_EQ(pageCalls, expected);
}

TEST_F(DocumentText, TakesTheTextOfEveryPageIntoOneString)
{
    open(PdfBuilder().page({"a"}).page({"b"}).page({"c"}));
    const test::CallLog log(entries());
    EXPECT_EQ(dataOf(CAiAsstUtils::getDocText("{}"))["content"], "a\nb\nc\n");
    const std::vector<std::string> calls = log.calls();
    const auto times = [&calls](const char* entry) { return std::count(calls.begin(), calls.end(), entry); };
    EXPECT_EQ(times("HostTextPageGetText"), 3);
    EXPECT_EQ(times("HostWideStringNew"), 1);
    EXPECT_EQ(times("HostWideStringDestroy"), times("HostWideStringNew") + times("HostWideStringNewFromText"));
}

TEST(PageRanges, BecomeIndexes)
{
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"1-3,5", {0, 1, 2, 4}},
        {"3-1", {}},
        {"2,2,", {1, 1}},
        {"0", {-1}},
        {"", {}},
        {" +2 - 3rd, 7x", {1, 2, 6}},
        {"x,-2,4-,,1--3,6", {5}},
        {"99999999999999999999", {std::numeric_limits<int>::max() - 1}},
    };
    for (const auto& [text, indexes] : cases)
        EXPECT_EQ(CAiAsstUtils::parseStringToIntVector(text), indexes) << text;

    const std::vector<int> huge = CAiAsstUtils::parseStringToIntVector("2-99999999999,1-2147483647");
    EXPECT_EQ(huge.size(), 1'000'000U);
    EXPECT_EQ(huge.front(), 1);
}

TEST_F(DocumentText, SelectionGivesItsTextAndItsUpperLeftCorner)
{
    const auto expectNoSelection = [] {
        EXPECT_EQ(CAiAsstUtils::getSelectedText(), L"");
        EXPECT_EQ(CAiAsstUtils::getSelectedRectLeftTop(), std::numeric_limits<std::uint64_t>::max());
    };
    expectNoSelection();
    devhost::Document* document =
        open(PdfBuilder().page().page().text("Indented", {200, 700}).text("Edge", {-5.5, 680}));
    expectNoSelection();

    ASSERT_TRUE(document->selection()->selectFirst(L"dented\nEdge"));
    EXPECT_EQ(CAiAsstUtils::getSelectedText(), L"dented\nEdge");
    const std::uint64_t corner = CAiAsstUtils::getSelectedRectLeftTop();
    EXPECT_EQ(static_cast<qint32>(corner), -5);
    EXPECT_NEAR(static_cast<qint32>(corner >> 32), 711, 3);
}

TEST(TextIds, AreTheLocalTimeOfTheRequest)
{
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const std::string textId = CAiAsstUtils::GetTextID("");
    const QDateTime time = QDateTime::fromString(textId.substr(0, 19).c_str(), "yyyy-MM-dd-HH-mm-ss");
    EXPECT_GE(time.toSecsSinceEpoch(), before);
    EXPECT_LE(time.toSecsSinceEpoch(), QDateTime::currentSecsSinceEpoch());
    EXPECT_THAT(textId, testing::MatchesRegex("[-0-9]{19}(-[0-9]+)?"));
}

TEST(TextIds, AreTheirOwnToEachRequestWithinASecond)
{
    const QDate day(2024, 3, 5);
    const std::pair<QDateTime, const char*> requests[] = {
        {{day, {14, 7, 9}}, "2024-03-05-14-07-09"},
        {{day, {14, 7, 9, 999}}, "2024-03-05-14-07-09-2"},
        {{day, {14, 7, 9}}, "2024-03-05-14-07-09-3"},
        {{day, {14, 7, 10}}, "2024-03-05-14-07-10"},
        {{day.addDays(1), {14, 7, 9}}, "2024-03-06-14-07-09"},
        // The clock was set back, or summer time ended.
        {{day, {14, 7, 9}}, "2024-03-05-14-07-09-4"},
        {{day, {14, 7, 10}}, "2024-03-05-14-07-10-2"},
    };
    QDateTime now;
    TextIds ids([&now] { return now; });
    for (const auto& [time, expected] : requests) {
        now = time;
        EXPECT_EQ(ids.next(), expected);
    }
}

} // namespace
