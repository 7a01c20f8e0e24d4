#include "bench/ratio.h"
#include "devhost/pdf/baseline.h"
#include "devhost/pdf/document.h"
#include "devhost/pdf/page.h"
#include "extractor/extractor.h"
#include "tests/support/pdf_builder.h"
#include "tests/support/test_host.h"

namespace {

using devhost::pdf::Document;

constexpr int kLinesPerPage = 40;

/// Opens a document of so many full pages and reads it, again and again.
bench::Ratio::Work reading(int pageCount, bool (*read)(Document&))
{
    return [=](benchmark::State& state) {
        const test::TestHost host;
        const QString path = test::PdfBuilder().pages(pageCount, kLinesPerPage).write(host.scratchPath("pages.pdf"));
        for ([[maybe_unused]] const auto round : state) {
            if (!read(*Document::open(path)))
                state.SkipWithError("The document could not be read");
        }
    };
}

bool readStructure(Document& document)
{
    const auto extractor = aiass_extrator::ZQ_CreateAIAssExtrator();
    for (int index = 0; index < document.pageCount(); ++index) {
        devhost::pdf::Page page(document, index);
        aiass_extrator::ExtratorPara para;
        para.page = &page;
        extractor->SetExtratorPara(para);
        if (extractor->ExtratorPageStructureToJson().front() != '[')
            return false;
    }
    return true;
}

bool readBareText(Document& document)
{
    return devhost::pdf::extractBareText(document);
}

const bench::Ratio overhead("content/structure of 100 pages, to MuPDF's bare text", 3, reading(100, readStructure),
                            reading(100, readBareText));
const bench::Ratio growth("content/structure, 1,000 pages to 100", 12, reading(1'000, readStructure),
                          reading(100, readStructure));

} // namespace
