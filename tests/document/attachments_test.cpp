/*
 * Checks how the plug-in lists the PDF attachments of the active document and reads the text of
 * those that a request names by id. Listing fills the fixture's cache along with the JSON reply,
 * and the ids for reading come from that cache, so list() has to run first. Several tests also
 * check that no temporary files stay behind.
 */
#include "sdk/entries/attachments.h"
#include "sdk/entries/document.h"
#include "tests/document/open_document_test.h"
#include "tests/support/call_log.h"
#include "tests/support/chat_workers.h"
#include "tests/support/files.h"

namespace {

using test::PdfBuilder;
using testing::IsEmpty;
using testing::SizeIs;

class Attachments : public OpenDocumentTest
{
protected:
    std::string list() { return CAiAsstUtils::ai_getAttachmentsInfo(editor().activeDocument(), cache); }

    static std::string read(const QStringList& ids)
    {
        // The join sets the quotes and commas between the ids, and the ends are added around it: a
        // and b give ["a","b"]. An empty list would give one empty id, not an empty array.
        return CAiAsstUtils::ai_getAttachmentsDocInfoFromChatWithDoc("[\"" + ids.join("\",\"").toStdString() + "\"]");
    }
    // at() throws when the list is shorter than expected, so the test fails instead of reading
    // past the end.
    QString idAt(std::size_t index) const { return QString::fromStdString(cache.at(index).id); }

    const QByteArray withText = PdfBuilder().pages(2).bytes();
    // A page with nothing but a picture has no text to read, as after scanning.
    const QByteArray scan = PdfBuilder().page().picture({9, 9, 99, 99}).bytes();
    std::vector<CAiAsstUtils::Attachment> cache;
};

TEST_F(Attachments, OnlyPdfsWithTextAreListedAndEachIsOpenedOnce)
{
    const QByteArray locked = test::readFile(PdfBuilder().pages(1).encrypt("key").write(scratchPath("locked.pdf")));
    // Three of the four hold text, yet only the last is in the reply: the ending in capitals is
    // not taken, nor is a PDF under another ending.
    open(PdfBuilder()
             .page()
             .attach("CAPITALS.PDF", withText)
             .attach("notes.txt", withText)
             .attach("scan.pdf", scan)
             .attach("Отчёт.pdf", withText));

    const std::string reply = list();

    ASSERT_THAT(cache, SizeIs(2));
    // An unusable attachment keeps its place in the cache, marked as not valid, but is left out of
    // the reply.
    EXPECT_FALSE(cache[0].valid);
    EXPECT_EQ(reply, R"({"data":[{"fileName":"Отчёт.pdf","fileType":"pdf","id":")" + cache[1].id
                         + "\",\"pageCount\":2}],\"ret\":0}\n");
    EXPECT_THAT(test::temporaryFiles(*this), IsEmpty());
    {
        // The log begins after the first listing, so it shows only what the second one calls: the
        // same reply without opening anything again.
        const test::CallLog log(entries());
        EXPECT_EQ(list(), reply);
        EXPECT_THAT(log.calls("HostAppExOpenAttachment"), IsEmpty());
    }

    open(PdfBuilder().page().attach("damaged.pdf", "%PDF-").attach("empty.pdf", {}).attach("locked.pdf", locked));
    EXPECT_EQ(list(), "{\"ret\":0}\n");
    EXPECT_THAT(test::temporaryFiles(*this), IsEmpty());
}

TEST_F(Attachments, TheListIsEmptyRatherThanAbsentWhenNoneIsUsable)
{
    EXPECT_EQ(list(), "{\"ret\":0}\n") << "No document";

    // With this answer from the host, an attachment that has text is still not listed. The reply
    // then has an empty data array, while without a document it has no data at all.
    entries().answer<HostDocumentEntry46>(sdk::kDocumentRestricted);
    open(PdfBuilder().page().attach("restricted.pdf", withText));
    EXPECT_EQ(list(), "{\"data\":[],\"ret\":0}\n");
}

TEST_F(Attachments, OneThatTheHostShowsStaysOpen)
{
    devhost::Document* shown = open(PdfBuilder().pages(1));
    open(PdfBuilder().page().attach("a.pdf", withText));
    // The host hands out a document that it already shows. Listing must not close that one along
    // with what it opens only to read.
    entries().answer<HostAppExOpenAttachment>(shown);

    EXPECT_EQ(dataOf(list()).size(), 1U);
    EXPECT_TRUE(editor().isOpen(shown));
}

TEST_F(Attachments, ElementsComeInTheOrderOfTheRequest)
{
    const PdfBuilder pdf = PdfBuilder()
                               .page()
                               .attach("a.pdf", withText)
                               .attach("b.pdf", PdfBuilder().page({"Bee"}).bytes())
                               .attach("blank.pdf", PdfBuilder().page().bytes());
    open(pdf);
    list();

    const test::CallLog log(entries());
    // The cache holds a, b and blank in this order, so the request is b, an unknown id, blank, a
    // and b. The reply is b, a, b: what cannot be read leaves no gap, and a repeated id is
    // answered again.
    const Json::Value data = dataOf(read({idAt(1), "0", idAt(2), idAt(0), idAt(1)}));
    EXPECT_THAT(log.calls("HostAppExGetAttachmentName"), SizeIs(3)) << "The names are read once";
    ASSERT_EQ(data.size(), 3U);
    EXPECT_EQ(data[2], data[0]);
    EXPECT_EQ(data[0][0][0]["text_content"], "Bee");
    EXPECT_EQ(data[1][1][0]["text_content"], "Page 2");
    EXPECT_THAT(test::temporaryFiles(*this), IsEmpty());

    EXPECT_EQ(CAiAsstUtils::ai_getAttachmentsDocInfoFromChatWithDoc("{}"), kFailed);
    // An array without a usable id gives empty data and the code 999, whereas anything but an
    // array fails as a whole.
    EXPECT_EQ(CAiAsstUtils::ai_getAttachmentsDocInfoFromChatWithDoc("[{}, null]"), "{\"data\":[],\"ret\":999}\n");
    // The same bytes opened again are another document. The cache is not refreshed, so its id
    // still comes from the first one and must not be found here.
    open(pdf);
    EXPECT_EQ(read({idAt(0)}), "{\"data\":[],\"ret\":999}\n") << "That id belongs to the other document";
}

TEST_F(Attachments, ANameCannotLeadOutOfTheTemporaryFolder)
{
    // The name tries to climb two folders up; only its last part, out.pdf, may count.
    devhost::Document* document = open(PdfBuilder().page().attach("../../out.pdf", withText));
    list();

    devhost::Document* opened = HostAppExOpenAttachment(document, CAiAsstUtils::GetDocDic(document, cache.at(0).id));

    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->path().startsWith(facts().temporaryFolder + '/')) << opened->path().toStdString();
    EXPECT_EQ(opened->title(), "out.pdf");
    // Opening an attachment must not make it the active document in place of the one that holds
    // it.
    EXPECT_EQ(editor().activeDocument(), document);
}

} // namespace
