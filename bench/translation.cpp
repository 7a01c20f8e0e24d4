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

/// One page of two justified columns, whose lines MuPDF cuts at every gap between words.
bench::Ratio::Work translatingColumns(int paragraphCount)
{
    constexpr qreal kPageWidth = 612;
    constexpr qreal kHeightPerParagraph = 35; // Half of what one takes, so that both columns are filled.
    const QString paragraph = "The tide comes in twice a day and goes out just as often, because the moon pulls the "
                              "water of the oceans towards itself while the earth turns beneath it.";
    const qreal height = kHeightPerParagraph * paragraphCount;
    return [=](benchmark::State& state) {
        test::TestHost host;
        host.open(test::PdfBuilder()
                      .page({}, {kPageWidth, height + 144})
                      .columns(QVector<QString>(paragraphCount, paragraph).toList(), 2, {72, 72, 468, height}));
        for ([[maybe_unused]] const auto round : state) {
            test::Translator translator;
            translator.start("1");
            if (translator.batches.at(0)["texts"].size() < static_cast<Json::ArrayIndex>(paragraphCount))
                state.SkipWithError("The page's paragraphs were not found");
            translator.answerAll();
        }
    };
}

/// One page that holds a single justified paragraph, as long as it is told, and beside it in the margin, if asked,
/// one line printed upright that runs as far down the page.
test::PdfBuilder pageOfAParagraph(int lineCount, bool withUprightLine = false)
{
    constexpr qreal kPageWidth = 612;
    constexpr qreal kLineStep = 12; // That of the columns, whose size is 10.
    constexpr qreal kRoom = 1.5;    // The sentences take more lines than they are, as they are broken.
    // About one line of the column.
    const QString sentence = "The tide comes in twice a day and goes out just as often, because the moon pulls.";
    const qreal height = kRoom * kLineStep * lineCount;
    test::PdfBuilder pdf;
    pdf.page({}, {kPageWidth, height + 144})
        .columns({QStringList(QVector<QString>(lineCount, sentence).toList()).join(' ')}, 1, {72, 72, 468, height});
    if (withUprightLine) {
        constexpr int kSize = 10;
        constexpr qreal kSentenceLength = 380; // In Helvetica at that size.
        const QByteArray line =
            QByteArray(sentence.toLatin1() + ' ').repeated(static_cast<int>(height / kSentenceLength));
        pdf.contents("BT /F1 " + QByteArray::number(kSize) + " Tf 0 1 -1 0 40 72 Tm (" + line + ") Tj ET");
    }
    return pdf;
}

bench::Ratio::Work translatingAParagraph(int lineCount, bool withUprightLine = false)
{
    const int texts = withUprightLine ? 2 : 1;
    return [=](benchmark::State& state) {
        test::TestHost host;
        host.open(pageOfAParagraph(lineCount, withUprightLine));
        for ([[maybe_unused]] const auto round : state) {
            test::Translator translator;
            translator.start("1");
            if (translator.batches.at(0)["texts"].size() != static_cast<Json::ArrayIndex>(texts))
                state.SkipWithError("The paragraph was not found whole");
            translator.answerAll();
        }
    };
}

const bench::Ratio growth("translation/end to end, 1,000 pages to 100", 15, translating(1'000), translating(100));
const bench::Ratio columns("translation/a page of justified columns, 1,000 paragraphs to 100", 15,
                           translatingColumns(1'000), translatingColumns(100));
const bench::Ratio paragraph("translation/a page of one paragraph, 10,000 lines to 1,000", 15,
                             translatingAParagraph(10'000), translatingAParagraph(1'000));
const bench::Ratio besideAnUprightLine("translation/a page of one paragraph beside an upright line, 2,000 lines to 200",
                                       15, translatingAParagraph(2'000, true), translatingAParagraph(200, true));

} // namespace
