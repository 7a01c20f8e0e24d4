// These tests also run under the thread sanitizer, so none of them may start the web engine.

#include "common/host_strings.h"
#include "devhost/core/strings.h"
#include "document/chat/manager.h"
#include "document/chat/worker.h"
#include "sdk/entries/document.h"
#include "sdk/entries/pdf_document.h"
#include "sdk/entries/pdf_page.h"
#include "sdk/entries/siblings.h"
#include "tests/document/open_document_test.h"
#include "tests/support/chat_workers.h"
#include "tests/support/files.h"

#include <list>

namespace {

using test::PdfBuilder;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ChatWorker : public OpenDocumentTest
{
protected:
    ~ChatWorker() override { EXPECT_THAT(test::temporaryFiles(*this), IsEmpty()); }

    /// Starts a worker, whose result is appended to `results`.
    CAsstChatDoc& start(devhost::Document* document, const std::string& pageRange = {})
    {
        CAsstChatDoc& worker = workers.emplace_back(nullptr, document, L"done");
        QObject::connect(&worker, &CAsstChatDoc::finished, [this](const FinishedContent& result) {
            EXPECT_EQ(QThread::currentThread(), qApp->thread());
            results.push_back(result.content);
        });
        EXPECT_TRUE(worker.Chat(pageRange));
        return worker;
    }

    /// The "data" of the next result.
    Json::Value nextData()
    {
        if (!test::waitUntil([this] { return !results.empty(); }))
            throw std::runtime_error("No result came");
        Json::Value data = parseJson(results.front()).value()["data"];
        results.pop_front();
        return data;
    }

    Json::Value chat(devhost::Document* document, const std::string& pageRange = {})
    {
        start(document, pageRange);
        return nextData();
    }

    std::list<std::string> results;
    std::list<CAsstChatDoc> workers;
};

TEST_F(ChatWorker, DeliversTheMetadataAndTheStructure)
{
    PdfBuilder pdf;
    pdf.page({"Первая страница"}).page().catalogEntries("/MarkInfo <</Marked true>>");
    for (const char* key : {"Title", "Subject", "Creator", "Author", "Producer", "Keywords"})
        pdf.info(key, QStringLiteral("Ü %1").arg(key));
    pdf.info("CreationDate", "D:20240131120000+02'00'").info("ModDate", "yesterday");

    Json::Value data = chat(open(pdf, "report.final é.pdf"));

    Json::Value pages;
    data.removeMember("pages", &pages);
    const std::optional<Json::Value> expected =
        parseJson(R"({"documentSDK": "1.0.0", "version": "1.0.0", "platform": "Mac", "meta": {
        "fileName": "report.final é.pdf", "page": 2, "pdfVersion": "1.7", "fastWebView": "No", "taggedPDF": "Yes",
        "pageSize": "612 x 792 pt", "title": "Ü Title", "subject": "Ü Subject", "creator": "Ü Creator",
        "author": "Ü Author", "producer": "Ü Producer", "keywords": "Ü Keywords",
        "created": "2024-01-31T10:00:00Z", "lastModified": ""}})");
    EXPECT_EQ(writeJson(data), writeJson(expected.value()));
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_THAT(writeJson(pages[0]["elements"]), HasSubstr("Первая страница"));
    EXPECT_EQ(writeJson(pages[1]), "{\"elements\":null,\"pageIndex\":1}\n");
}

TEST_F(ChatWorker, AsksTheDocumentProcessPluginThatIsThereAtTheTimeOfEachChat)
{
    devhost::Document* document = open(PdfBuilder().pages(1));
    EXPECT_EQ(chat(document)["meta"]["pdfVersion"], "1.7");

    entries().remove(DocProcessExt);
    EXPECT_THAT(chat(document)["meta"].getMemberNames(), ElementsAre("fileName", "page"));

    entries().bind<DocProcessExtGetDocProperty>(
        [](devhost::Document*, const char* key, _t_ZT_WideString** out) { devhost::assign(out, key); });
    EXPECT_EQ(chat(document)["meta"]["title"], "title");
}

TEST_F(ChatWorker, AFileNameWithoutASuffixGainsNoDot)
{
    EXPECT_EQ(chat(open(PdfBuilder().pages(1), "report"))["meta"]["fileName"], "report");
}

TEST_F(ChatWorker, ReadsThePagesOfTheRangeInItsOrderOneAtATime)
{
    const auto destroyPage = entries().replace<HostPdfPageDestroy>(nullptr);
    const auto newPage = entries().replace<HostPdfPageNew>(nullptr);
    int loaded = 0;
    entries().replace<HostPdfPageNew>([&] {
        EXPECT_EQ(++loaded, 1);
        return newPage();
    });
    entries().replace<HostPdfPageDestroy>([&](auto* page) {
        --loaded;
        destroyPage(page);
    });
    devhost::Document* document = open(PdfBuilder().pages(3));

    const std::pair<const char*, std::vector<int>> cases[] = {
        {"", {0, 1, 2}}, {"all", {0, 1, 2}}, {"3,1-2,1", {2, 0, 1, 0}}, {"0,2-9", {1, 2}}, {"4-6", {}}};
    for (const auto& [range, expected] : cases) {
        const Json::Value data = chat(document, range);
        std::vector<int> indexes;
        for (const Json::Value& page : data["pages"]) {
            indexes.push_back(page["pageIndex"].asInt());
            EXPECT_THAT(writeJson(page["elements"]), HasSubstr("Page " + std::to_string(indexes.back() + 1)));
        }
        EXPECT_TRUE(data["pages"].isArray()) << range;
        EXPECT_EQ(indexes, expected) << range;
    }
}

TEST_F(ChatWorker, ReadsTheDocumentAsItWasWhenAskedEvenIfItIsClosedMeanwhile)
{
    test::WorkerGate gate(entries());
    devhost::Document* document = open(PdfBuilder().pages(3).info("Title", "Gone"));
    ASSERT_TRUE(editor().deletePages(*document, {0}));

    start(document);
    editor().close(document);
    test::flushEvents();
    gate.open();

    const Json::Value data = nextData();
    EXPECT_EQ(data["meta"]["title"], "Gone");
    EXPECT_EQ(data["meta"]["page"], 2);
    EXPECT_THAT(writeJson(data["pages"][0]), HasSubstr("Page 2"));
}

TEST_F(ChatWorker, ReadsADocumentThatWasOpenedWithAPassword)
{
    const QString path = PdfBuilder().page({"Secret"}).encrypt("key").write(scratchPath("locked.pdf"));
    EXPECT_THAT(writeJson(chat(editor().open(path, "key"))["pages"]), HasSubstr("Secret"));
}

TEST_F(ChatWorker, DeliversEmptyDataWhenTheCopyCannotBeRead)
{
    devhost::Document* document = open(PdfBuilder().pages(2));
    const auto save = entries().replace<HostPdfSaverSave>(nullptr);
    const QByteArray locked = test::readFile(PdfBuilder().page().encrypt("key").write(scratchPath("locked.pdf")));
    for (const QByteArray& copy : {QByteArray(), QByteArray("%PDF-1.7 and no more"), locked}) {
        entries().replace<HostPdfSaverSave>([copy](auto*, const wchar_t* path, auto) {
            test::writeFile(QString::fromWCharArray(path), copy);
            return true;
        });
        EXPECT_EQ(chat(document), "");
    }

    entries().replace<HostPdfSaverSave>(save);
    entries().replace<HostLayoutRecognizerStart>([](auto*) -> sdk::RecognitionStatus { throw std::bad_alloc(); });
    EXPECT_EQ(chat(document), "");
}

TEST_F(ChatWorker, StopsInTheMiddleOfAPage)
{
    const test::WorkerGate gate(entries());
    start(open(PdfBuilder().pages(20)));
    ASSERT_TRUE(gate.waitUntilHeld(1));
    EXPECT_THAT(test::temporaryFiles(*this), testing::Contains(testing::Truly([](const QString& path) {
                    return path.startsWith("AIAssistant/") && path.endsWith("/1.pdf");
                })));

    workers.clear();
    test::flushEvents();

    EXPECT_EQ(gate.pagesBegun(), 1);
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(ChatWorker, CanBeDestroyedAtAnyCallThatItsThreadMakes)
{
    devhost::Document* document = open(PdfBuilder().pages(2));
    std::atomic<int> calls = 0;
    const std::thread::id testThread = std::this_thread::get_id();
    entries().setObserver([&](auto, auto) { calls += std::this_thread::get_id() != testThread; });
    chat(document);
    const int allCalls = calls;

    for (int step = 0; step <= 20; ++step) {
        calls = 0;
        start(document);
        while (calls < allCalls * step / 20) // Without running the event loop, so that a posted result stays pending.
            std::this_thread::yield();
        workers.clear();
        test::flushEvents();
        ASSERT_THAT(test::temporaryFiles(*this), IsEmpty()) << step;
    }
    EXPECT_THAT(results, IsEmpty());
    entries().setObserver(nullptr);
}

TEST_F(ChatWorker, SeveralRunWhileTheUserInterfaceReadsTheSameDocument)
{
    devhost::Document* document = open(PdfBuilder().pages(4, 10).picture({9, 9, 9, 9}));
    for (int count = 0; count < 4; ++count)
        start(document);
    EXPECT_EQ(CAiAsstUtils::getDocInfoFromChatWithDocContentJson(document).size(), 4U);

    const Json::Value first = nextData();
    EXPECT_EQ(first["pages"].size(), 4U);
    for (int count = 1; count < 4; ++count)
        EXPECT_EQ(nextData(), first);
}

/// No module runs here, so results find no dialog.
class ChatManager : public ChatWorker
{
protected:
    bool ask(QWidget& owner, const std::string& id)
    {
        return manager->ChatWithDoc(&owner, Common::ToWString(writeJson(jsonObject({{"id", id}}))).c_str(), L"done");
    }
    bool ask(QWidget& owner, devhost::Document* document) { return ask(owner, CAiAsstUtils::GetDocID(document)); }

    /// Opens a document with one attachment that has text and one that has none, and lists them.
    std::vector<CAiAsstUtils::Attachment> openWithAttachments()
    {
        devhost::Document* document = open(PdfBuilder()
                                               .page()
                                               .attach("a.pdf", PdfBuilder().pages(2).bytes())
                                               .attach("b.pdf", PdfBuilder().page().bytes()));
        CAiAsstUtils::ai_getAttachmentsInfo(document, manager->GetDocAttachment(document));
        return manager->GetDocAttachment(document);
    }

    QWidget one;
    QWidget other;
    test::WorkerGate gate{entries()};
    std::optional<CAsstChatDocMgr> manager{std::in_place};
};

TEST_F(ChatManager, RefusesWhatCannotBeStartedAndLeavesNothingBehind)
{
    const auto attachments = openWithAttachments();
    for (const wchar_t* request : {L"", L"{", L"[]", L"7", L"{}", L"{\"id\":[]}", L"{\"id\":\"/no/such.pdf\"}"})
        EXPECT_FALSE(manager->ChatWithDoc(&one, request, L"done")) << request;
    EXPECT_FALSE(ask(one, attachments.at(1).id)) << "It has no text";

    const QString inTheWay = facts().temporaryFolder + "/AIAssistant";
    test::writeFile(inTheWay, "no folder");
    EXPECT_FALSE(ask(one, editor().activeDocument()));
    QFile::remove(inTheWay);

    entries().answer<HostPdfSaverSave>(false);
    EXPECT_FALSE(ask(one, editor().activeDocument()));
    EXPECT_FALSE(ask(one, attachments.at(0).id));
    EXPECT_THAT(test::temporaryFiles(*this), IsEmpty());
}

TEST_F(ChatManager, StopsOnlyTheWorkersOfThatOwnerAndDocument)
{
    devhost::Document* first = open(PdfBuilder().pages(2));
    devhost::Document* second = open(PdfBuilder().pages(2));
    ASSERT_TRUE(ask(one, first) && ask(one, second) && ask(other, first) && ask(one, first));
    ASSERT_TRUE(ask(other, second) && ask(other, second));
    ASSERT_TRUE(gate.waitUntilHeld(6));

    manager->RemoveThread(&one, first);
    EXPECT_EQ(gate.held(), 4);
    manager->SetClosingFlag(&other, second, true);
    EXPECT_TRUE(gate.waitUntilHeld(3));
    manager->OnDocClose(&other, first);
    EXPECT_EQ(gate.held(), 2);
    manager->removeThreadsOf(&one);
    EXPECT_EQ(gate.held(), 1);
    manager.reset();
    EXPECT_EQ(gate.held(), 0);
}

TEST_F(ChatManager, AnAttachmentAndItsWorkerGoWithTheirDocument)
{
    const std::string id = openWithAttachments().at(0).id;
    ASSERT_TRUE(ask(one, id));
    ASSERT_TRUE(gate.waitUntilHeld(1));

    manager->OnDocClose(&one, editor().activeDocument());

    EXPECT_EQ(gate.held(), 0);
    EXPECT_THAT(test::temporaryFiles(*this), IsEmpty());
    EXPECT_FALSE(ask(one, id));
}

TEST_F(ChatManager, LeavesAClosedDocumentAloneEvenIfItWasNeverTold)
{
    const std::string id = openWithAttachments().at(0).id;
    editor().close(editor().activeDocument());
    test::flushEvents();
    entries().replace<HostDocumentGetPdfDoc>([](auto*) {
        ADD_FAILURE() << "The document is gone";
        return nullptr;
    });

    EXPECT_FALSE(ask(one, id));
}

} // namespace
