/*
 * Measures reading a document's text as a chat worker does, once against MuPDF's bare extraction
 * and once against itself on a tenth of the pages. Both readers share one signature, so reading()
 * can time either in the same loop.
 */
#include "bench/ratio.h"
#include "devhost/pdf/baseline.h"
#include "devhost/pdf/document.h"
#include "document/chat/worker.h"
#include "tests/support/pdf_builder.h"
#include "tests/support/test_host.h"

namespace {

using devhost::pdf::Document;

constexpr int kLinesPerPage = 40;

/// Opens a document of so many full pages and reads it, again and again, as a chat worker does with its copy.
bench::Ratio::Work reading(int pageCount, bool (*read)(const CAsstChatDoc&, Document&))
{
    return [=](benchmark::State& state) {
        test::TestHost host;
        devhost::Document* document = host.open(test::PdfBuilder().pages(pageCount, kLinesPerPage));
        CAsstChatDoc worker(nullptr, document, {});
        worker.prepare({});
        for ([[maybe_unused]] const auto round : state) {
            // Opens the file anew in each round, so the time of either reader includes that of
            // opening it.
            if (!read(worker, *Document::open(document->path())))
                state.SkipWithError("The document could not be read");
        }
    };
}

bool readContent(const CAsstChatDoc& worker, Document& document)
{
    // The highest page number has to turn up, "Page 100" for 100 pages, which shows that the
    // reading got to the end. Searching backwards finds it soon.
    const std::string lastPage = "Page " + std::to_string(document.pageCount());
    return worker.getDocContent(&document, L"pages.pdf").rfind(lastPage) != std::string::npos;
}

bool readBareText(const CAsstChatDoc&, Document& document)
{
    return devhost::pdf::extractBareText(document);
}

const bench::Ratio overhead("content/document of 100 pages, to MuPDF's bare text", 3, reading(100, readContent),
                            reading(100, readBareText));
const bench::Ratio growth("content/document, 1,000 pages to 100", 12, reading(1'000, readContent),
                          reading(100, readContent));

} // namespace
