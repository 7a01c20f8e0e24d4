/*
 * Checks the JSON messages exchanged for translating a document, and the removal of watermarks and
 * bookmarks from one. The message tests need no host: they compare written text exactly and feed
 * good and malformed requests and replies to the readers. The cleaning tests open a document in
 * the test host and vary the entries that the removal depends on.
 */
#include "document/services.h"
#include "sdk/entries/app.h"
#include "sdk/entries/pdf_document.h"
#include "sdk/entries/pdf_objects.h"
#include "sdk/entries/siblings.h"
#include "tests/support/test_host.h"

namespace {

using testing::ElementsAre;
using Utils = CAiAsstUtils;

TEST(TranslationMessages, AreWrittenAsThePageExpects)
{
    // Members come out in alphabetical order and each message ends in a line feed. The value 1UL
    // << 40 is 1099511627776, too large for 32 bits, and must be written in full.
    const std::pair<std::string, std::string> cases[] = {
        {Utils::ai_translateBatchReturnJson(1002), R"({"data":{"code":1002}})"},
        {Utils::ai_translateBatch("/a.pdf", 1, {"a", ""}, "fr", 1UL << 40, "t"),
         R"({"data":{"extra":1099511627776,"id":"/a.pdf","lang":"fr","page_usage":1,"texts":["a",""],)"
         R"("translate_id":"t"},"name":"translateBatch"})"},
        {Utils::ai_translateProgress("/a.pdf", "t", 3, 1),
         R"({"data":{"doneCount":3,"errorCount":1,"id":"/a.pdf","translate_id":"t"},"name":"translateProgress"})"},
        {Utils::ai_updateTranslateInfo("fr", 2, true),
         R"({"data":{"lang":"fr","state":2,"viewTranslationOnly":true},"name":"updateTranslateInfo"})"},
    };
    for (const auto& [message, expected] : cases)
        EXPECT_EQ(message, expected + '\n');
}

TEST(TranslationMessages, RequestsAreReadLeniently)
{
    // A number is accepted where a string is expected, so 7 becomes "7". Pages count from one in
    // the request and from zero in the result: "1-3" gives 0, 1, 2. A missing flag reads as false.
    const Utils::TranslateInfo request = Utils::ai_translateDoc(R"({"translate_id":7,"lang":"fr","pageRange":"1-3"})");
    EXPECT_EQ(request.translate_id, "7");
    EXPECT_EQ(request.lang, "fr");
    EXPECT_THAT(request.pages, ElementsAre(0, 1, 2));
    EXPECT_FALSE(request.viewTranslationOnly);
    for (const char* params : {"{", "[1]", R"({"pageRange":[]})"})
        EXPECT_TRUE(Utils::ai_translateDoc(params).pages.empty()) << params;
}

TEST(TranslationMessages, OnlyAPlainSuccessCarriesTexts)
{
    // No expected value means that the reply is refused. A missing response still counts as
    // success without texts, and the number 5 is read as "5", but one object among the texts
    // spoils the whole reply.
    const std::pair<std::string, std::optional<std::vector<std::wstring>>> cases[] = {
        {R"("code":0,"message":"success","errors":[],"response":["да",5])", {{L"да", L"5"}}},
        {R"("code":0,"message":"success")", std::vector<std::wstring>()},
        {R"("code":1,"message":"success","response":["a"])", std::nullopt},
        {R"("code":[],"message":"success","response":["a"])", std::nullopt},
        {R"("code":0,"message":"Success","response":["a"])", std::nullopt},
        {R"("code":0,"message":"success","errors":"none","response":["a"])", std::nullopt},
        {R"("code":0,"message":"success","response":"a")", std::nullopt},
        {R"("code":0,"message":"success","response":["a",{}])", std::nullopt},
    };
    for (const auto& [members, expected] : cases) {
        // The replies carry no id, so the caller's string must keep its value. The extra number is
        // read even from a refused reply.
        std::string id = "as it was";
        unsigned long extra = 0;
        std::vector<std::wstring> texts;
        const bool good = Utils::ai_TranslateBatchCallback(R"({"extra":9,)" + members + '}', id, extra, texts);
        EXPECT_EQ(good, expected.has_value()) << members;
        EXPECT_EQ(texts, expected.value_or(std::vector<std::wstring>())) << members;
        EXPECT_EQ(extra, 9U);
        EXPECT_EQ(id, "as it was");
    }
}

using Cleaning = test::HostTest;

TEST_F(Cleaning, WatermarksTakeTheEditingEditionAndThePageFormatPlugin)
{
    _t_ZPD_Document* pdf = open(test::PdfBuilder().pages(1))->pdf();
    // The plugin's status is translated: 3 stays 3, while 1 becomes 0 and 0 becomes 1.
    for (const auto& [status, expected] : {std::pair(3, 3), {1, 0}, {0, 1}}) {
        entries().answer<PageFormatExtRemoveWatermark>(status);
        EXPECT_EQ(Utils::RemoveWaterMark(pdf), expected) << status;
    }
    // The status is still 0, which gave 1 above, so the 0 expected here comes from the edition
    // alone. The edition is then restored before the plugin is removed, to test one missing
    // condition at a time.
    entries().answer<HostAppIsEditingEdition>(false);
    EXPECT_EQ(Utils::RemoveWaterMark(pdf), 0);
    entries().answer<HostAppIsEditingEdition>(true);
    entries().remove(PageFormatExt);
    EXPECT_EQ(Utils::RemoveWaterMark(pdf), 0);
}

TEST_F(Cleaning, OutlinesThatAreNoDictionaryStay)
{
    // Here /Outlines is a number. The call reports success but leaves the entry in the catalog.
    _t_ZPD_Document* pdf = open(test::PdfBuilder().pages(1).catalogEntries("/Outlines 5"))->pdf();
    EXPECT_TRUE(Utils::RemoveBookmarks(pdf));
    EXPECT_TRUE(HostPdfDictHasKey(HostPdfDocumentGetRoot(pdf), "Outlines"));
    EXPECT_FALSE(Utils::RemoveBookmarks(nullptr));
}

} // namespace
