#include "assistant/dialog.h"
#include "bench/ratio.h"
#include "common/json_text.h"
#include "common/pdf_pages.h"
#include "devhost/pdf/baseline.h"
#include "document/services.h"
#include "sdk/entries/app.h"
#include "sdk/entries/pdf_document.h"
#include "tests/support/pdf_builder.h"
#include "tests/support/test_host.h"

#include <optional>
#include <string_view>
#include <vector>

namespace {

using test::PdfBuilder;

constexpr int kMiB = 1 << 20;

/// Measures \p work on a document that is open in the editor. It answers whether it succeeded.
bench::Ratio::Work onDocument(std::function<PdfBuilder()> build, std::function<bool(devhost::Document&)> work)
{
    return [build, work](benchmark::State& state) {
        test::TestHost host;
        devhost::Document* document = host.host().editor().open(build().write(host.scratchPath("measured.pdf")));
        for ([[maybe_unused]] auto round : state) {
            if (!work(*document)) {
                state.SkipWithError("The work failed");
                break;
            }
        }
    };
}

PdfBuilder book()
{
    return PdfBuilder().pages(200, 40);
}

bool readText(devhost::Document& document)
{
    return CAiAsstUtils::getDocText("{}").size() > static_cast<std::size_t>(document.pageCount()) * 1000;
}

bool readBareText(devhost::Document& document)
{
    return devhost::pdf::extractBareText(*document.pdf());
}

bench::Ratio::Work readChunk(int fileSize)
{
    return onDocument([fileSize] { return PdfBuilder().pages(1).padTo(fileSize); },
                      [fileSize](devhost::Document& document) {
                          const Json::Value request = jsonObject(
                              {{"id", document.path().toStdString()}, {"offset", fileSize / 2}, {"size", kMiB}});
                          return CAiAsstUtils::GetDocumentChunkBase64(writeJson(request)).size() > kMiB;
                      });
}

bool importLoadAndDelete(devhost::Document& document)
{
    const int count = document.pageCount();
    const sdk::PdfDocument copy(HostPdfDocumentOpen(document.path().toStdWString().c_str(), ""));
    bool succeeded = HostPdfDocumentImportPages(copy, count, document.pdf(), 0);
    for (int index = 0; index < 2 * count; ++index)
        succeeded &= parsePage(loadPage(copy, index));
    for (int index = 2 * count - 1; index > 0; index -= 2)
        HostPdfDocumentDeletePage(copy, index);
    return succeeded && HostPdfDocumentGetPageCount(copy) == count;
}

/// What the assistant's pane does when the user switches to a document of that size: it describes the document to the
/// page, and reads nothing of its file.
bench::Ratio::Work switchTo(int fileSize)
{
    return [fileSize](benchmark::State& state) {
        test::TestHost host;
        host.host().editor().open(PdfBuilder().pages(1).padTo(fileSize).write(host.scratchPath("measured.pdf")));
        CAiAsstDlg pane(nullptr, CAiAsstDlg::kAssistant, CAiAsstDlg::kEmbedded);
        for ([[maybe_unused]] auto round : state) {
            _t_ZK_Document* document = HostAppGetActiveDocument();
            if (!document) {
                state.SkipWithError("No document is active");
                break;
            }
            pane.OnChangeDoc(document);
        }
    };
}

enum class Ids {
    Listed,  ///< Those that "getAttachmentsInfo" gave.
    Foreign, ///< As many that the document lacks, as after a switch to another document. Nothing is opened.
};

/// Opens a document of one page that embeds so many PDFs of one page each.
void openWithAttachments(test::TestHost& host, int count)
{
    PdfBuilder pdf = PdfBuilder().page();
    const QByteArray attachment = PdfBuilder().page({"Attached"}).bytes();
    for (int index = 0; index < count; ++index)
        pdf.attach(QStringLiteral("part %1.pdf").arg(index), attachment);
    host.open(pdf);
}

/// The page asks in one call for the elements of so many attachments, of a document that embeds as many PDFs.
bench::Ratio::Work readAttachments(int count, Ids ids)
{
    return [count, ids](benchmark::State& state) {
        test::TestHost host;
        openWithAttachments(host, count);

        std::vector<CAiAsstUtils::Attachment> listed;
        CAiAsstUtils::ai_getAttachmentsInfo(HostAppGetActiveDocument(), listed);
        Json::Value request(Json::arrayValue);
        for (const CAiAsstUtils::Attachment& each : listed)
            request.append(ids == Ids::Listed ? each.id : "0" + each.id); // No id has a leading zero.
        const std::string requestText = writeJson(request);
        const auto expected = static_cast<Json::ArrayIndex>(ids == Ids::Listed ? count : 0);

        for ([[maybe_unused]] auto round : state) {
            const std::optional<Json::Value> reply =
                parseJson(CAiAsstUtils::ai_getAttachmentsDocInfoFromChatWithDoc(requestText));
            if (!reply || (*reply)["data"].size() != expected || listed.size() != static_cast<std::size_t>(count)) {
                state.SkipWithError("The attachments were not read as they should");
                break;
            }
        }
    };
}

int occurrences(const std::string& text, std::string_view part)
{
    int found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++found;
    return found;
}

/// The page asks again for the list of a document's attachments, every one of which an earlier call opened.
bench::Ratio::Work relistAttachments(int count)
{
    return [count](benchmark::State& state) {
        test::TestHost host;
        openWithAttachments(host, count);

        std::vector<CAiAsstUtils::Attachment> known;
        CAiAsstUtils::ai_getAttachmentsInfo(HostAppGetActiveDocument(), known);
        for ([[maybe_unused]] auto round : state) {
            // Counted in the text, so that the measure holds only the plug-in's work.
            if (occurrences(CAiAsstUtils::ai_getAttachmentsInfo(HostAppGetActiveDocument(), known), "\"fileType\"")
                != count) {
                state.SkipWithError("The attachments were not listed as they should");
                break;
            }
        }
    };
}

bench::Ratio::Work rearrange(int pageCount)
{
    return onDocument([pageCount] { return PdfBuilder().pages(pageCount); }, importLoadAndDelete);
}

const bench::Ratio text("document/getDocText of 200 pages, to MuPDF's bare text", 2, onDocument(book, readText),
                        onDocument(book, readBareText));
const bench::Ratio chunk("document/chunk of 1 MiB, from 256 MiB to from 4 MiB", 1.5, readChunk(256 * kMiB),
                         readChunk(4 * kMiB));
const bench::Ratio switching("document/changeDoc of a 64 MiB file, to one of 1 MiB", 1.5, switchTo(64 * kMiB),
                             switchTo(kMiB));
const bench::Ratio attachments("document/elements of every attachment in one call, 100 attachments to 10", 15,
                               readAttachments(100, Ids::Listed), readAttachments(10, Ids::Listed));
const bench::Ratio strangers("document/ids that no attachment has in one call, 100 attachments to 10", 15,
                             readAttachments(100, Ids::Foreign), readAttachments(10, Ids::Foreign));
const bench::Ratio relisting("document/getAttachmentsInfo once they are known, 3,000 attachments to 300", 15,
                             relistAttachments(3000), relistAttachments(300));
const bench::Ratio pages("document/import, load and delete pages, 1,000 to 100", 15, rearrange(1000), rearrange(100));

} // namespace
