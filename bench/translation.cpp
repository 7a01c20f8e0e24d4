#include "bench/ratio.h"
#include "tests/support/test_host.h"
#include "tests/support/translator.h"

namespace {

/// From the request to the written file of facing pages. The pages are short, so that their text hides no growth.
bench::Ratio::Work translating(int pageCount)
{
    return [=](benchmark::State& state) {
        test::TestHost host;
        host.open(test::PdfBuilder().pages(pageCount, 3));
        for ([[maybe_unused]] const auto round : state) {
            test::Translator translator;
            translator.start("1-" + std::to_string(pageCount));
            translator.answerAll();
            if (translator.progress.empty() || translator.progress.back() != std::to_string(pageCount) + "/0")
                state.SkipWithError("The document was not translated");
        }
    };
}

const bench::Ratio growth("translation/end to end, 1,000 pages to 100", 15, translating(1'000), translating(100));

} // namespace
