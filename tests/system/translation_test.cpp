/*
 * Translates whole documents through the plug-in and reads the resulting PDF back. In the first
 * group of tests the service's page does the work and the test presses its buttons; in the others
 * the test answers each batch itself over the bridge. A result holds each source page followed by
 * its translation, so even indexes are sources and odd ones translations, and many checks compare
 * such neighbours. Viewing makes the result the active document, so whatever is needed of the
 * source has to be taken before that.
 */
#include "tests/support/files.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/running_plugin.h"
#include "tests/support/test_host.h"
#include "tests/support/translator.h"
#include "tests/support/user.h"
#include "tests/support/web_page.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <map>

namespace {

using testing::ElementsAre;

/// The service shows its own page, whose buttons do the translating.
class StandInPage : public test::HostTest
{
protected:
    /// Opens the document, and the assistant's page once the plug-in is loaded and the document is on the page.
    test::WebPage openAssistant(const test::PdfBuilder& pdf, const QString& name)
    {
        return openAssistant(pdf.write(scratchPath(name)));
    }

    // The order matters: the user is signed in before the plug-in starts, and its button has to be
    // on the ribbon before it can be triggered, which in turn brings up the pane that holds the
    // page.
    test::WebPage openAssistant(const QString& path)
    {
        host().login().signIn();
        const devhost::MainWindow& window = test::openWindow(desktop());
        host().startPlugin(devhost::Plugin::loadLibrary(host().pluginPath()));
        EXPECT_TRUE(test::waitUntil([&] { return window.ribbon().findAction("Ribbon_Action_AI"); }));
        editor().open(path);
        const QString name = QFileInfo(path).fileName();

        window.ribbon().findAction("Ribbon_Action_AI")->trigger();
        test::WebPage page(window.taskPanes().paneWidget("AiAssistant"));
        page.waitUntilLoaded();
        // A click before the handler is attached would be lost, and the file's name shows that the
        // page knows of the document. Both have to be true before a test presses anything.
        page.waitUntil("document.querySelector('#translate').onclick && document.body.innerText.includes("
                       + test::WebPage::quoted(name) + ")");
        return page;
    }

    // Clicks through the page's own script, so the button's handler runs as for a user. The id
    // goes between quotes as it is and must not contain one.
    static void press(test::WebPage& page, const QString& id)
    {
        page.run("document.getElementById('" + id + "').click()");
    }

    // Compares the whole text, down to the full stop and to "page" or "pages".
    static void waitForStatus(test::WebPage& page, const QString& status)
    {
        page.waitUntil("document.querySelector('#job-status').textContent === " + test::WebPage::quoted(status));
    }

    /// Translates every page through the page's buttons, and answers the text of each page of the result.
    QStringList translateAll(test::WebPage& page)
    {
        // Counted before "view" is pressed, while the source is still the active document.
        const int pages = editor().activeDocument()->pageCount();
        // One page ends in "Finished: 1 of 1 page.", four end in "Finished: 4 of 4 pages."
        const QString counted = pages == 1 ? "1 page" : QString::number(pages) + " pages";
        press(page, "translate");
        waitForStatus(page, QString("Finished: %1 of %2.").arg(pages).arg(counted));
        // From here on the active document is the result, which is why its path is read below.
        press(page, "view");
        return test::pdfPageTexts(editor().activeDocument()->path());
    }

    /// Fails for each letter or digit that a translated page, the one after its source, shows fewer times than that.
    static void expectEveryLetterAndDigitKept(const QStringList& pages)
    {
        // Steps from source to source: index 6 is source page 6 / 2 + 1 = 4 and has its
        // translation at 7. An empty list or a last page without a partner is passed over.
        for (int page = 0; page + 1 < pages.size(); page += 2) {
            // Not const, because the lookup below adds a character that is missing with a count of
            // 0, which then fails. More than in the source is fine, as the translation's mark
            // brings letters of its own.
            std::map<QChar, int> translated = test::lettersAndDigitsOf(pages[page + 1]);
            for (const auto& [character, count] : test::lettersAndDigitsOf(pages[page]))
                EXPECT_GE(translated[character], count) << "a letter or digit was lost on page " << page / 2 + 1 << ": "
                                                        << QString(character).toStdString();
        }
    }

    /// Where the glyphs of no width lie, such as a graph's vertices drawn as dots: each is a word of its own, whose box
    /// has no width.
    static QVector<QPointF> dotsOf(const QVector<test::PdfWord>& words)
    {
        QVector<QPointF> dots;
        for (const test::PdfWord& word : words) {
            if (word.box.width() == 0)
                dots.append(word.box.topLeft());
        }
        return dots;
    }

    /// Fails unless each of \p expected has one of \p found at its place, and there are as many of each.
    static void expectAtTheSamePlaces(const QVector<QPointF>& found, const QVector<QPointF>& expected)
    {
        // Compared with the sum of the horizontal and the vertical distance, so that rounding in
        // the file does not count as a move.
        constexpr qreal kSamePlace = 0.01;
        // Does not end the check when it fails, so the places where something is missing are still
        // named.
        EXPECT_EQ(found.size(), expected.size());
        for (const QPointF place : expected) {
            EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                                    [&](QPointF other) { return (other - place).manhattanLength() < kSamePlace; }))
                << "nothing at " << place.x() << ", " << place.y();
        }
    }

    /// The pairs of words whose boxes overlap.
    static int overlaps(const QVector<test::PdfWord>& words)
    {
        // Each word is compared with those after it, so a pair counts once. Three words that all
        // overlap each other make 3.
        int count = 0;
        for (auto word = words.begin(); word != words.end(); ++word) {
            count += static_cast<int>(std::count_if(
                word + 1, words.end(), [&](const test::PdfWord& other) { return other.box.intersects(word->box); }));
        }
        return count;
    }
};

// Stops a job of three pages after the first, looks at the partial result and lets the job go on
// to its end. The middle page is empty and still gets a partner, so the result has 6 pages. The
// source's file stays the same byte for byte.
TEST_F(StandInPage, TranslatesADocumentWithAStopOnTheWay)
{
    test::WebPage page =
        openAssistant(test::PdfBuilder().page({"Прилив"}).page().page({"潮水每天涨两次也退两次"}), "tides.pdf");
    devhost::Document* source = editor().activeDocument();
    const QByteArray before = test::readFile(source->path());
    // Hides the fixture's function of the same name within this test, so the call inside has to
    // name the class.
    const auto press = [&page](const QString& id) { StandInPage::press(page, id); };

    // Both in one script, so that the stop comes while the first page is out.
    page.run("for (const id of ['translate', 'cancel']) document.getElementById(id).click()");
    // The page that was out when the stop came is still finished and counted.
    waitForStatus(page, "Stopped: 1 of 3 pages.");
    press("view");
    // One finished page, as its source and its translation.
    EXPECT_EQ(editor().activeDocument()->pageCount(), 2);

    // Viewing had brought the partial result to the front.
    editor().activate(source);
    press("continue");
    waitForStatus(page, "Finished: 3 of 3 pages.");
    press("view");
    const devhost::Document* shown = editor().activeDocument();
    EXPECT_EQ(shown->title(), "tides_Translation.pdf");
    EXPECT_EQ(shown->pageCount(), 6);
    // Held as a string, since it is needed after the source is closed, when the result's file has
    // to be gone.
    const QString result = shown->path();
    EXPECT_EQ(test::pdfProblems(result), "");
    EXPECT_THAT(test::pdfPageTexts(result),
                ElementsAre("Прилив", "[fr] Прилив", "", "", "潮水每天涨两次也退两次", "[fr] 潮水每天涨两次也退两次"));
    EXPECT_EQ(test::readFile(source->path()), before);

    editor().close(source);
    EXPECT_FALSE(QFile::exists(result));
}

// Covers text that is easily joined or split wrongly: two columns of running text, and below them
// labels on one line with a note close beneath.
TEST_F(StandInPage, SetsEachTranslationInsideItsOwnLinesOnColumnsAndForms)
{
    const QStringList paragraphs{
        "The tide comes in twice a day and goes out just as often, because the moon pulls the water of the oceans "
        "towards itself while the earth turns beneath it, so that every coast meets high and low water in turn.",
        "Near the shore the difference between high and low water depends on the shape of the coastline, the depth "
        "of the sea floor and the width of the bays, which can funnel the incoming water into remarkably high tides.",
        "Sailors have always watched the tables of the tides, since a harbour that is easily entered at high water "
        "may leave a vessel stranded on mud flats a few hours later, far from the channel that leads out to sea.",
        "Fishermen, birds and seals follow the rhythm of the water as well, and whole landscapes of sand, channels "
        "and salt marsh appear and vanish twice a day along the flat coasts of the northern seas.",
    };
    // Two paragraphs fill each column. A form's labels sit closer than the widest gaps between words, two of them
    // are kept apart by blanks in one text, and the line below them reaches as far as the last.
    const QStringList labels{"Name", "Agree to privacy policy", "Other", "Date"};
    const QString note = "Please sign and date the form before you hand it in at the desk.";
    test::PdfBuilder pdf;
    pdf.page()
        .columns(paragraphs, 2, {72, 510, 468, 150})
        .text(labels[0], {72, 200}, 10)
        .text(labels[1] + QString(8, ' ') + labels[2], {130, 200}, 10)
        .text(labels[3], {300, 200}, 10)
        .text(note, {72, 188}, 10);
    test::WebPage page = openAssistant(pdf, "columns.pdf");

    press(page, "translate");
    waitForStatus(page, "Finished: 1 of 1 page.");
    press(page, "view");
    const QString result = editor().activeDocument()->path();
    // Index 0 is the source page and index 1 its translation.
    const QVector<QVector<test::PdfWord>> words = test::pdfPageWords(result);
    ASSERT_EQ(words.size(), 2);
    // The source sets the measure instead of zero, as the boxes of its words may already touch.
    EXPECT_LE(overlaps(words[1]), overlaps(words[0]));

    // The service marks each text once: paragraphs are whole, and each label is one text.
    const auto marks =
        std::count_if(words[1].begin(), words[1].end(), [](const test::PdfWord& word) { return word.text == "[fr]"; });
    // Four paragraphs, four labels and the note make 9. A paragraph cut in two would raise the
    // number, labels run together would lower it.
    EXPECT_EQ(marks, paragraphs.size() + labels.size() + 1);
    // value() gives an empty text if the page is missing, so the checks below fail instead of
    // reading past the end.
    const QString translated = test::pdfPageTexts(result).value(1);
    // The next mark has to follow each label directly, which shows that nothing else was joined to
    // it. Behind "Date" it is the mark of the note.
    for (const QString& label : labels)
        EXPECT_TRUE(translated.contains("[fr] " + label + " [fr]")) << label.toStdString();
}

// Looks at both ends of the job: at the texts sent out, which must hold no dots, and at the
// translated page, which must still show each letter and digit of the small labels.
TEST_F(StandInPage, KeepsWhatCannotBeSetInItsPlaceAndLeavesAGraphsDotsAlone)
{
    // A figure: two axes, their labels in small print, and the vertices of a graph drawn as dots of no width, some on
    // their own and some on a line between their labels.
    test::PdfBuilder pdf;
    // The two thin rectangles are the axes, 200 long and 0.5 thick, crossing near (200, 400).
    pdf.page({"The figure shows the height of the tide over one day,", "against the hours since midnight."})
        .rectangle({100, 400, 200, 0.5})
        .rectangle({200, 300, 0.5, 200});
    // One unit is 50 wide, and the numbers stand 8 below the horizontal axis.
    const std::pair<const char*, QPointF> numbers[] = {
        {"-2", {97, 392}}, {"-1", {147, 392}}, {"0", {198, 392}}, {"1", {248, 392}}, {"2", {298, 392}}};
    for (const auto& [number, place] : numbers)
        pdf.text(number, place, 6);
    // Just the first entry spells out its type, and the braces of the others take it over.
    for (const auto& [axis, place] : {std::pair{"x", QPointF(304, 398)}, {"y", {203, 502}}, {"z", {150, 460}}})
        pdf.text(axis, place, 4);
    // These vertices stand alone within the graph, away from its labels.
    for (const QPointF vertex : {QPointF(120, 420), QPointF(160, 440), QPointF(240, 470), QPointF(280, 430)})
        pdf.dot(vertex);
    constexpr qreal kLabelsBaseline = 250;
    constexpr qreal kDotRise = 3;
    pdf.text("Lighthouse", {100, kLabelsBaseline}, 10).text("Harbour", {156, kLabelsBaseline}, 10);
    pdf.text("Pier", {200, kLabelsBaseline}, 10);
    // Each dot lies 4 before the start of a label, at 152 before 156 and at 196 before 200, and 3
    // above the baseline. It thus falls into the gap between two words of one line.
    for (const qreal x : {152, 196})
        pdf.dot({x, kLabelsBaseline + kDotRise});
    test::WebPage page = openAssistant(pdf, "figure.pdf");

    press(page, "translate");
    // The texts have to be taken from the batch itself, since the finished page would not tell
    // whether a dot had been sent and put back.
    const QJsonArray texts = page.waitForPush("translateBatch")["data"]["texts"].toArray();
    waitForStatus(page, "Finished: 1 of 1 page.");
    press(page, "view");
    const QStringList pages = test::pdfPageTexts(editor().activeDocument()->path());
    ASSERT_EQ(pages.size(), 2);

    EXPECT_FALSE(texts.contains("o")) << "a dot was sent as text";
    // The three labels go out as one text, with nothing of the dots between them.
    EXPECT_TRUE(texts.contains("Lighthouse Harbour Pier")) << "the labels are no line of their own";
    EXPECT_TRUE(pages[1].contains("[fr] The figure shows")) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains("[fr] Lighthouse")) << pages[1].toStdString();
    expectEveryLetterAndDigitKept(pages);
}

// If the glyph for "ff" were read as fewer letters, "difference" would be broken in the
// translation and its count would fall below that of the source page.
TEST_F(StandInPage, TranslatesEveryLetterOfAGlyphThatStandsForSeveral)
{
    // Its fonts draw "ff" as one glyph.
    const QString path = scratchPath("pdflatex-4-pages.pdf");
    // The job runs on a copy in the scratch folder, so the fixture itself is left alone.
    ASSERT_TRUE(QFile::copy(test::fixturePath("system/typeset/pdflatex-4-pages.pdf"), path));
    test::WebPage page = openAssistant(path);

    const QStringList pages = translateAll(page);
    ASSERT_EQ(pages.size(), 8);
    // The translations of the four source pages.
    for (const int translated : {1, 3, 5, 7}) {
        EXPECT_TRUE(pages[translated].contains("[fr] ")) << translated;
        EXPECT_EQ(pages[translated].count("difference"), pages[translated - 1].count("difference")) << translated;
    }
    expectEveryLetterAndDigitKept(pages);
}

// Compares the dots by place and not just by number, as a dot that moved would spoil the drawing
// without losing a character.
TEST_F(StandInPage, KeepsEveryDotAndLetterOfAFigureThatIsDrawnAsAForm)
{
    // The figure is an included PDF, whose vertices are glyphs of no width among its labels.
    const QString path = scratchPath("pdflatex-figure-page.pdf");
    ASSERT_TRUE(QFile::copy(test::fixturePath("system/typeset/pdflatex-figure-page.pdf"), path));
    test::WebPage page = openAssistant(path);

    const QStringList pages = translateAll(page);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains("[fr] Abbildung 2.8")) << pages[1].toStdString();
    expectEveryLetterAndDigitKept(pages);
    // translateAll() left the result as the active document.
    const QVector<QVector<test::PdfWord>> words = test::pdfPageWords(editor().activeDocument()->path());
    ASSERT_EQ(words.size(), 2);
    constexpr int kVertices = 28;
    // Ensures that the source's dots were found at all. Otherwise the comparison below could pass
    // with none on either side.
    EXPECT_EQ(dotsOf(words[0]).size(), kVertices);
    expectAtTheSamePlaces(dotsOf(words[1]), dotsOf(words[0]));
}

// The answers consist of combining marks, characters without width, a soft hyphen, and blanks.
// None leaves anything to read, so each translated page has to show the source's text, without a
// mark.
TEST_F(StandInPage, KeepsTheSourceWhereTheAnswerDrawsNothing)
{
    // Each page gets one answer for all its texts.
    const QStringList answers{"\u0301\u0301\u0308", "\u200B\u2060\uFEFF", "\u00AD", "  "};
    test::PdfBuilder pdf;
    for (int answer = 0; answer < answers.size(); ++answer)
        pdf.page({"High water at 06:15 and 18:40,", QString("low water in between, on day %1.").arg(answer + 1)});
    test::WebPage page = openAssistant(pdf, "tides.pdf");
    // Wraps the bridge's function before the job starts. Replies to a batch get each of their
    // texts replaced by the answer whose turn it is, so their number stays right, and other calls
    // pass through unchanged. The counter moves once per batch, and with one batch for each page,
    // page 3 gets the third answer.
    page.run("(() => {"
             "  const answers = ['"
             + answers.join("', '")
             + "'];"
               "  const dispatch = window.external.DispatchFun;"
               "  let batch = 0;"
               "  window.external.DispatchFun = (module, name, text) => {"
               "    if (name !== 'translateBatchCallback')"
               "      return dispatch(module, name, text);"
               "    const reply = JSON.parse(text);"
               "    reply.response = reply.response.map(() => answers[batch]);"
               "    ++batch;"
               "    return dispatch(module, name, JSON.stringify(reply));"
               "  };"
               "})()");

    const QStringList pages = translateAll(page);
    ASSERT_EQ(pages.size(), 2 * answers.size());
    // The odd indexes are the translations, each compared with the source page before it.
    for (int translated = 1; translated < pages.size(); translated += 2)
        EXPECT_EQ(pages[translated], pages[translated - 1]) << translated;
    expectEveryLetterAndDigitKept(pages);
}

using PageAnswers = test::AssistantTest;

// A lone half must neither count as an error nor have its page sent again. It shows as U+FFFD in
// the result, while the complete pair in the last answer stays the character it stands for.
TEST_F(PageAnswers, WithALoneHalfOfASurrogatePairCountAsAnswersAndEndTheJob)
{
    // The page's JSON.stringify escapes each lone half, as for a streamed answer cut inside a pair.
    const char* answers[] = {"'\\ud800'", "'a\\udc00b'", "'cut \\ud83d'", "'\\ud83d\\ude00\\udc00'"};
    open(test::PdfBuilder().page({"One"}).page({"Two"}).page({"Three"}).page({"Four"}), "four.pdf");
    ASSERT_EQ(page().callJson("translateDoc", R"({"translate_id":"cut","lang":"fr","pageRange":"1-4"})"),
              QJsonObject({{"data", QJsonObject{{"code", 0}}}}));

    QJsonValue progress;
    // One batch goes out per page, so the four answers meet the four pages in order. The reply
    // returns the batch's "extra" value along with the job's id.
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        const QJsonValue batch = page().waitForPush("translateBatch")["data"];
        page().run(QString("external.DispatchFun('', 'translateBatchCallback', JSON.stringify({translate_id: 'cut', "
                           "extra: %1, code: 0, message: 'success', response: [%2]}))")
                       .arg(batch["extra"].toVariant().toString(), answer));
        // Awaited in each round, so an error shows up under the answer that caused it.
        progress = page().waitForPush("translateProgress")["data"];
        EXPECT_EQ(progress["errorCount"], 0);
    }
    EXPECT_EQ(progress["doneCount"], 4);
    // All four pages are done, so another batch here would mean that an answer had been refused
    // and asked for again.
    EXPECT_FALSE(page().pushNames().contains("translateBatch"));
    page().call("viewTranslation", R"({"translate_id":"cut"})");
    EXPECT_EQ(editor().activeDocument()->title(), "four_Translation.pdf");
    EXPECT_THAT(test::pdfPageTexts(editor().activeDocument()->path()),
                ElementsAre("One", "\uFFFD", "Two", "a\uFFFDb", "Three", "cut \uFFFD", "Four", "😀\uFFFD"));
}

/// The test plays the page, which calls the bridge with ids of its own.
class TranslationView : public test::AssistantTest
{
protected:
    /// Translates the pages under the id, answering each batch, and then views the result. Answers the tab that shows
    /// it, and makes the source active again.
    devhost::Document* translateAndView(const QString& pageRange, int pageCount = 1)
    {
        // Remembered because viewing changes the active document, and view() has to return to this
        // one.
        devhost::Document* source = editor().activeDocument();
        page().call("translateDoc", QString(R"({"translate_id":"job","lang":"fr","pageRange":"%1"})").arg(pageRange));
        // Pages go out one batch at a time, so pageCount has to match the range, as 2 does for
        // "1-2". A larger number would wait for a batch that does not come.
        for (int pages = 0; pages < pageCount; ++pages) {
            // Starts from the pushed data, so the fields that identify the batch go back as they
            // came.
            QJsonObject reply = page().waitForPush("translateBatch")["data"].toObject();
            QJsonArray texts;
            for (const QJsonValue text : reply["texts"].toArray())
                texts.append("fr " + text.toString());
            reply["message"] = "success";
            reply["response"] = texts;
            page().call("translateBatchCallback", QJsonDocument(reply).toJson(QJsonDocument::Compact));
        }
        return view(source);
    }

    // Picks up the tab that viewing made active before it returns to the source. Null means that
    // the source stayed in front and no result was shown.
    devhost::Document* view(devhost::Document* source)
    {
        page().call("viewTranslation", R"({"translate_id":"job"})");
        devhost::Document* shown = editor().activeDocument();
        editor().activate(source);
        return shown == source ? nullptr : shown;
    }
};

// Uses one id for two jobs, in a first round with the older result untouched and in a second with
// it modified. The jobs translate different pages, so the texts tell which result a tab shows.
TEST_F(TranslationView, TheResultOfAnIdUsedAgainTakesThePlaceOfTheOlderTabUnlessTheUserChangedIt)
{
    devhost::Document* source = editor().activeDocument();
    for (const bool changed : {false, true}) {
        devhost::Document* older = translateAndView("1");
        ASSERT_TRUE(older);
        EXPECT_THAT(test::pdfPageTexts(older->path()), ElementsAre("Page 1", "fr Page 1"));
        if (changed)
            older->setModified();

        const devhost::Document* latest = translateAndView("2");
        ASSERT_TRUE(latest);
        // The older document may be closed by now, so it serves here and below only as an address
        // to compare.
        EXPECT_NE(latest, older);
        EXPECT_THAT(test::pdfPageTexts(latest->path()), ElementsAre("Page 2", "fr Page 2"));
        EXPECT_EQ(editor().isOpen(older), changed);
        // The source and the latest result make 2. The changed older one stays as the third.
        EXPECT_EQ(editor().documents().size(), changed ? 3U : 2U);

        // Closes the tabs behind the source, so the next round starts with the source alone.
        while (editor().documents().back().get() != source)
            editor().close(editor().documents().back().get());
    }
}

// The second view() has to answer the same tab as the first, and the source and one result are all
// that is open. A null from view() would fail too, as the first result is known to exist.
TEST_F(TranslationView, ViewingAResultAgainKeepsItsOneTab)
{
    devhost::Document* source = editor().activeDocument();
    devhost::Document* shown = translateAndView("1-2", 2);
    ASSERT_TRUE(shown);
    EXPECT_EQ(view(source), shown);
    EXPECT_EQ(editor().documents().size(), 2U);
    EXPECT_EQ(shown->title(), "three pages_Translation.pdf");
}

} // namespace
