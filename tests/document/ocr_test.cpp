/*
 * Checks which documents are reported as needing text recognition and what the trigger replies
 * when recognition starts or fails. The first tests open built documents and ask both functions,
 * one of which works on the active document and one on a document passed in. The trigger tests
 * replace or remove entries of the host and of the OCR plugin, then compare the whole JSON reply.
 */
#include "sdk/entries/app.h"
#include "sdk/entries/siblings.h"
#include "tests/document/open_document_test.h"
#include "tests/support/call_log.h"

using test::PdfBuilder;

namespace {

using Ocr = OpenDocumentTest;

TEST_F(Ocr, IsNeededByDocumentsThatShowNoText)
{
    EXPECT_EQ(CAiAsstUtils::ai_isDocNeedOcr(), "{\"data\":false}\n");
    EXPECT_TRUE(CAiAsstUtils::IsDocNeedOcr(nullptr, true));

    const QRectF area(10, 10, 200, 200);
    const QByteArray words = "BT /F1 12 Tf 72 72 Td (Words) Tj ET";
    // The two answers differ: lacksText asks just for missing text, while needed also wants a
    // picture or drawing to be there. A blank page therefore lacks text without needing
    // recognition. Text inside a form counts neither as text nor as something to recognise.
    const struct {
        const char* name;
        PdfBuilder pdf;
        bool needed, lacksText;
    } cases[] = {
        {"scan", PdfBuilder().page().picture(area).page(), true, true},
        {"drawing", PdfBuilder().page().page().rectangle(area), true, true},
        {"scan, then text", PdfBuilder().page().picture(area).page().picture(area).contents(words), false, false},
        {"blank", PdfBuilder().page(), false, true},
        {"text in a form", PdfBuilder().page().form(words), false, true},
        {"text in a form on a scan", PdfBuilder().page().form(words).picture(area), true, true},
    };
    for (const auto& row : cases) {
        devhost::Document* document = open(row.pdf);
        EXPECT_EQ(CAiAsstUtils::ai_isDocNeedOcr(), writeJson(jsonObject({{"data", row.needed}}))) << row.name;
        // Without an active document the answer can only come from the pdf that is passed in.
        host().editor().activate(nullptr);
        EXPECT_EQ(CAiAsstUtils::IsDocNeedOcr(document->pdf(), true), row.lacksText) << row.name;
    }
}

TEST_F(Ocr, FirstTextEndsTheSearch)
{
    open(PdfBuilder().pages(5));
    const test::CallLog log(entries());
    // A null document stands for the active one. Its first page already has text, so the other
    // four must not be loaded.
    EXPECT_FALSE(CAiAsstUtils::IsDocNeedOcr(nullptr, true));
    EXPECT_EQ(log.calls("HostPdfPageLoad").size(), 1U);
}

TEST_F(Ocr, TriggerSaysWhyNothingWasStarted)
{
    const std::string withoutReason = "{\"data\":{\"result\":false},\"ret\":999}\n";
    EXPECT_EQ(CAiAsstUtils::ai_triggerOcr(), "{\"data\":{\"reason\":1,\"result\":false},\"ret\":999}\n");
    // The reason is left out of the reply when the plugin cannot be asked for its last error.
    entries().remove<OcrExtGetLastError>();
    EXPECT_EQ(CAiAsstUtils::ai_triggerOcr(), withoutReason);
    entries().remove(OcrExt);
    EXPECT_EQ(CAiAsstUtils::ai_triggerOcr(), withoutReason);

    entries().answer<OcrExtRecognize>(true);
    entries().answer<HostPluginEntry2>(1);
    EXPECT_EQ(CAiAsstUtils::ai_triggerOcr(), "{\"data\":{\"reason\":2,\"result\":false},\"ret\":999}\n");
}

TEST_F(Ocr, TriggerLoadsThePluginAndStartsIt)
{
    testing::MockFunction<bool(QWidget*, int, int)> recognize;
    EXPECT_CALL(recognize, Call(HostAppGetMainFrame(), 0, 1)).WillOnce(testing::Return(true));
    // The recognising entry is put in place only during the load, so the trigger has to load the
    // plugin before it calls that entry. The load itself answers false, yet the reply follows the
    // result of the recognition.
    entries().replace<HostPluginLoad>([&](const wchar_t* plugin) {
        EXPECT_STREQ(plugin, L"ZorvoInnerPluginOCRRecognition");
        entries().replace<OcrExtRecognize>(recognize.AsStdFunction());
        return false;
    });
    EXPECT_EQ(CAiAsstUtils::ai_triggerOcr(), "{\"data\":{\"result\":true},\"ret\":0}\n");
}

} // namespace
