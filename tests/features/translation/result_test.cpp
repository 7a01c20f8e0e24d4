#include "devhost/pdf/page.h"
#include "tests/features/translation/fixture.h"
#include "tests/support/files.h"

#include <QPainter>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <utility>

namespace {

using test::PdfBuilder;
using testing::ElementsAre;

class TranslationResult : public TranslationTest
{
protected:
    QImage render(int pageIndex, qreal scale = 1)
    {
        const auto pdf = devhost::pdf::Document::open(resultPath());
        return pdf ? devhost::pdf::Page(*pdf, pageIndex).render(scale) : QImage();
    }

    /// How many pixels are nearer black than white.
    static int darkPixels(const QImage& image)
    {
        constexpr int kMiddleGrey = 128;
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += qGray(image.pixel(x, y)) < kMiddleGrey ? 1 : 0;
        }
        return count;
    }

    /// The smallest rectangle around all that is not white.
    static QRect ink(const QImage& image)
    {
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                box |= image.pixelColor(x, y) == Qt::white ? QRect() : QRect(x, y, 1, 1);
        }
        return box;
    }

    /// Translates the pages, each text into itself, and answers the texts in the order they were asked for.
    std::vector<std::string> translateAsIs(const std::string& pages)
    {
        std::vector<std::string> asked;
        const auto usual = std::exchange(translate, [&asked](const std::string& text) {
            asked.push_back(text);
            return text;
        });
        // The stand-in holds the list, so it goes before the list does, however the work ends.
        const auto restore = qScopeGuard([&] { translate = usual; });
        start(pages);
        answerAll();
        return asked;
    }

    QByteArray structure() { return test::runQpdf({"--qdf", resultPath(), "-"}); }

    /// The boxes of those of \p words that are \p text.
    static QVector<QRectF> placesOf(const QVector<test::PdfWord>& words, const QString& text)
    {
        QVector<QRectF> places;
        for (const test::PdfWord& word : words) {
            if (word.text == text)
                places << word.box;
        }
        return places;
    }

    /// The box of the first of \p words that is \p text, or none.
    static QRectF placeOf(const QVector<test::PdfWord>& words, const QString& text)
    {
        const auto word =
            std::find_if(words.begin(), words.end(), [&](const test::PdfWord& w) { return w.text == text; });
        return word == words.end() ? QRectF() : word->box;
    }

    /// Opens a file that Qt's PDF writer made: each page holds one text, in its font, drawn into \p box.
    void openWrittenByQt(const std::vector<std::pair<const char*, QString>>& pages, const QRect& box, int flags = 0)
    {
        const QString path = scratchPath("written.pdf");
        {
            QPdfWriter writer(path);
            writer.setResolution(72);
            QPainter painter(&writer);
            for (const auto& [font, text] : pages) {
                if (&font != &pages.front().first)
                    writer.newPage();
                painter.setFont(QFont(font, 14));
                painter.drawText(box, flags, text);
            }
        }
        editor().open(path);
    }
};

TEST_F(TranslationResult, HoldsTheRequestedPagesEachBesideItsTranslation)
{
    const QString source = open(PdfBuilder().pages(5))->path();
    const QByteArray before = test::readFile(source);
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"3", {3}}, {"4,2", {2, 4}}, {"2,2,9,0,5,2", {2, 5}}, {"5,1-9", {1, 2, 3, 4, 5}}};
    for (const auto& [range, pages] : cases) {
        QStringList expected;
        for (const int page : pages)
            expected << QString("Page %1").arg(page) << QString("fr Page %1").arg(page);
        ASSERT_EQ(start(range), 0);
        answerAll();
        EXPECT_EQ(result(), expected) << range;
    }
    EXPECT_TRUE(structure().contains("/PageLayout /TwoColumnLeft"));
    EXPECT_EQ(test::readFile(source), before);
    EXPECT_EQ(QDir(scratchPath("")).entryList({"*.pdf"}), QStringList("test.pdf"));
}

TEST_F(TranslationResult, IsStrippedOfWhatBelongsToTheSource)
{
    open(PdfBuilder()
             .page({"Text"})
             .contents("/Artifact <</Subtype/Watermark>> BDC /Span BMC EMC BT /F1 40 Tf 99 300 Td (DRAFT) Tj ET EMC "
                       "/Artifact <</Subtype/Footer>> BDC BT /F1 9 Tf 72 40 Td (Footer) Tj ET EMC")
             .pageEntries("/Annots [<</Type/Annot/Subtype/Square/Rect [20 20 80 80]>>]")
             .catalogEntries("/Outlines <</Count 0>> /StructTreeRoot <</Type/StructTreeRoot>>")
             .encrypt(""));
    start("1", true);
    answerAll();
    EXPECT_THAT(result(), ElementsAre("fr Text fr Footer"));
    const QByteArray objects = structure();
    for (const char* key : {"/Annots", "/Outlines", "/StructTreeRoot", "/PageLayout"})
        EXPECT_FALSE(objects.contains(key)) << key;
}

TEST_F(TranslationResult, SendsParagraphsAndCellsApart)
{
    open(PdfBuilder()
             .page({"A paragraph runs", "over two lines."})
             .text("Heading", {72, 740}, 18)
             .text("A table follows", {72, 514})
             .text("Left cell", {72, 500})
             .text("Right cell", {300, 500}));
    start("1");
    std::vector<std::string> texts;
    for (const Json::Value& text : batches.at(0)["texts"])
        texts.push_back(text.asString());
    EXPECT_THAT(texts, ElementsAre("A paragraph runs over two lines.", "Heading", "A table follows", "Left cell",
                                   "Right cell"));
}

TEST_F(TranslationResult, SetsAnyScriptInsideTheBoxOfTheOldText)
{
    const QStringList lines{"The tide comes in twice a day,", "and it goes out just as often."};
    open(PdfBuilder().page(lines).page(lines).rotate(90).page().contents(
        "BT /F1 12 Tf 0 1 -1 0 300 200 Tm (A line that runs up the page, from its foot) Tj ET"));
    QString manyGlyphs;
    for (char16_t character = u'一'; manyGlyphs.size() < 130; ++character)
        manyGlyphs += QChar(character);

    for (QString text : {QString("Прилив бывает дважды в сутки, и столько же раз вода отступает от берега."),
                         QString("潮水每天涨两次，也退两次。"), manyGlyphs}) {
        translate = [&text](const std::string&) { return text.toStdString(); };
        start("1-3");
        answerAll();
        QStringList texts = result();
        ASSERT_EQ(texts.size(), 6);
        for (const int page : {1, 3, 5}) {
            EXPECT_EQ(texts[page].remove(' '), QString(text).remove(' ')) << page;
            const QRect source = ink(render(page - 1));
            const QRect translated = ink(render(page));
            EXPECT_TRUE(source.adjusted(-3, -3, 3, 3).contains(translated)) << page << text.toStdString();
            EXPECT_GT(translated.width() * translated.height(), source.width() * source.height() / 4) << page;
        }
    }
}

TEST_F(TranslationResult, KeepsPicturesAndDrawingsAndReachesIntoForms)
{
    open(PdfBuilder()
             .page()
             .picture({60, 600, 200, 100})
             .text("On a picture", {72, 650})
             .form("0 0 1 rg 60 400 200 100 re f 1 0 0 1 10 50 cm 0 g BT /F1 12 Tf 72 400 Td (In a form) Tj ET"));
    translate = [](const std::string& text) { return text == "In a form" ? "Dedans" : "Dessus"; };
    start("1");
    answerAll();
    EXPECT_THAT(result(), ElementsAre("On a picture In a form", "Dessus Dedans"));
    EXPECT_EQ(render(1).pixelColor(250, 792 - 610), Qt::red);
    EXPECT_EQ(render(1).pixelColor(250, 792 - 410), Qt::blue);
}

TEST_F(TranslationResult, LeavesNoSourceTextOnPagesThatQtWrote)
{
    // Qt's copy of this font claims letters a sixth of their real height.
    const std::vector<std::pair<const char*, QString>> pages = {{"Droid Sans Fallback", "潮水每天涨两次，也退两次。"},
                                                                {"DejaVu Sans", "Прилив бывает дважды в сутки."}};
    openWrittenByQt(pages, QRect(60, 60, 470, 100));
    start("1-2");
    answerAll();
    EXPECT_THAT(result(),
                ElementsAre(pages[0].second, "fr " + pages[0].second, pages[1].second, "fr " + pages[1].second));
}

TEST_F(TranslationResult, JoinsTheLinesOfAParagraphWithASpaceOnlyWhereItsScriptHasThem)
{
    const std::vector<std::pair<const char*, QString>> paragraphs = {
        {"Droid Sans Fallback",
         "潮水每天涨两次，也退两次。月亮的引力使海面升起，地球转动时每个海岸依次经历高潮和低潮。"},
        {"DejaVu Sans", "Прилив бывает дважды в сутки, и каждый берег по очереди встречает высокую и низкую воду."}};
    openWrittenByQt(paragraphs, QRect(60, 60, 160, 400), Qt::TextWordWrap);
    const std::vector<std::string> asked = translateAsIs("1-2");
    EXPECT_THAT(asked, ElementsAre(paragraphs[0].second.toStdString(), paragraphs[1].second.toStdString()));
}

TEST_F(TranslationResult, SendsJustifiedParagraphsWholeHoweverWideTheirGaps)
{
    // The columns are narrow: the first line holds two long words, eight times the size apart.
    const QStringList paragraphs{
        "Unpredictable weather characterises the coast throughout the year, and a bright and windless morning can give "
        "way to heavy rain within an hour.",
        "Experienced sailors consult the forecasts carefully before they leave.",
    };
    // Beneath, a table's cells stay apart, though its numbers end where its widest row does, next to the others.
    constexpr qreal kRight = 400;
    constexpr qreal kSize = 10;
    constexpr qreal kDigitWidth = 0.556; // Helvetica's, and its full stop's.
    constexpr qreal kPointWidth = 0.278;
    const auto numberAt = [&](const QString& number) {
        return kRight - kSize * (kDigitWidth * (number.size() - 1) + kPointWidth);
    };
    open(PdfBuilder()
             .page()
             .columns(paragraphs, 2, {72, 600, 450, 60})
             .text("Pilotage", {72, 500}, kSize)
             .text("140.00", {numberAt("140.00"), 500}, kSize)
             .text("Mooring at the outer pier of the harbour, per night", {72, 488}, kSize)
             .text("8.75", {numberAt("8.75"), 488}, kSize)
             .text("Water", {72, 476}, kSize)
             .text("2.00", {numberAt("2.00"), 476}, kSize));
    const std::vector<std::string> asked = translateAsIs("1");
    EXPECT_THAT(asked, ElementsAre(paragraphs[0].toStdString(), paragraphs[1].toStdString(), "Pilotage", "140.00",
                                   "Mooring at the outer pier of the harbour, per night", "8.75", "Water", "2.00"));
}

TEST_F(TranslationResult, SetsALineInTheStyleOfMostOfItsLetters)
{
    // The middle of the second line lies in its few bold letters.
    const QString path = scratchPath("bold.pdf");
    {
        QPdfWriter writer(path);
        writer.setResolution(72);
        QPainter painter(&writer);
        QTextDocument lines;
        lines.setDefaultFont(QFont("DejaVu Serif", 12));
        lines.setHtml("<p>Tides rise twice a day along the coast</p><br><br>"
                      "<p>Tides rise twice <b>a day al</b>ong the coast</p>");
        lines.drawContents(&painter);
    }
    editor().open(path);
    translate = [](const std::string&) { return "Tides rise twice"; };
    start("1");
    answerAll();
    // Bold letters take more room; the same text in regular ones sets both lines alike.
    constexpr qreal kScale = 4;
    const QImage page = render(1, kScale);
    const QRect inked = ink(page);
    const int middle = inked.center().y();
    const QRect regular = ink(page.copy(inked.left(), inked.top(), inked.width(), middle - inked.top()));
    const QRect second = ink(page.copy(inked.left(), middle, inked.width(), inked.bottom() - middle));
    EXPECT_NEAR(second.width(), regular.width(), kScale);
    EXPECT_NEAR(second.height(), regular.height(), kScale);
}

TEST_F(TranslationResult, MendsTheWordsThatLineEndsHyphenated)
{
    // Only a letter's hyphen before a small letter breaks a word; a range of numbers or a name keeps its hyphen.
    open(PdfBuilder().page(
        {"The tide rises in a wide estu-", "ary twice a day, on pages 10-", "12, as in North-", "East Bay."}));
    const std::vector<std::string> asked = translateAsIs("1");
    EXPECT_THAT(asked,
                ElementsAre("The tide rises in a wide estuary twice a day, on pages 10-12, as in North-East Bay."));
}

TEST_F(TranslationResult, SetsANotesMarkSmallerAndRaisedAsItWas)
{
    constexpr qreal kDigitWidth = 0.556; // Helvetica's, and its full stop's.
    constexpr qreal kPointWidth = 0.278;
    constexpr qreal kSize = 12;
    const QString number = "273.879.750";
    open(PdfBuilder()
             .page()
             .text(number, {72, 700}, kSize)
             .text("1", {72 + kSize * (9 * kDigitWidth + 2 * kPointWidth), 704}, 7));
    EXPECT_THAT(translateAsIs("1"), ElementsAre((number + "¹").toStdString()));
    EXPECT_EQ(result().value(1), number + "¹");

    // Set again as it was, the line takes the same room.
    constexpr qreal kScale = 4;
    const QRect source = ink(render(0, kScale));
    const QRect translated = ink(render(1, kScale));
    EXPECT_NEAR(translated.width(), source.width(), kScale);
    EXPECT_NEAR(translated.top(), source.top(), kScale);
    EXPECT_NEAR(translated.bottom(), source.bottom(), kScale);
}

TEST_F(TranslationResult, LosesNoLetterOrDigitOnOddPagesWhateverTheAnswer)
{
    QByteArray notes;
    for (int line = 0; line < 10; ++line) {
        notes += "BT /F1 10 Tf 72 " + QByteArray::number(700 - 15 * line) + " Td ";
        for (int word = 0; word < 8; ++word)
            notes +=
                "(word) Tj /F1 6 Tf 4 Ts (" + QByteArray::number((line + word) % 10) + ") Tj 0 Ts /F1 10 Tf ( ) Tj ";
        notes += "ET\n";
    }
    PdfBuilder pdf;
    pdf.page({"A line to translate"}).text("Tiny print", {72, 600}, 0.05).text("Small print", {72, 580}, 0.5);
    pdf.page({}, {14400, 14400}).text("Huge print", {72, 7000}, 3000).text("Usual print", {72, 100});
    pdf.page({"A page of no size"}, {0, 0});
    pdf.page({"Beside texts out of all bounds"})
        .contents("BT /F1 1 Tf 1e30 0 0 1e30 0 0 Tm (Vast) Tj ET BT /F1 1e38 Tf 1e38 0 0 1e38 10 10 Tm (Endless) Tj ET "
                  "BT /F1 12 Tf 0 0 0 0 100 100 Tm (Flat) Tj ET");
    pdf.page().contents(notes);
    open(pdf);

    const std::pair<const char*, std::function<std::string(const std::string&)>> answers[] = {
        {"the usual", translate},
        {"too long for any place",
         [](const std::string& text) { return QByteArray::fromStdString(text).repeated(30).toStdString(); }},
        {"blank", [](const std::string& text) { return text.size() % 2 ? std::string() : std::string(" \n "); }},
        {"of marks alone", [](const std::string&) { return "\u0301\u0301 \u0308\u20DD"; }},
        {"of characters of no form", [](const std::string&) { return "\u200B\u2060 \uFEFF\u00AD\u0007"; }},
    };
    for (const auto& [answer, translation] : answers) {
        translate = translation;
        start("1-5");
        answerAll();
        const QStringList pages = result();
        ASSERT_EQ(pages.size(), 10) << answer;
        for (int page = 0; page < 5; ++page) {
            std::map<QChar, int> translated = test::lettersAndDigitsOf(pages[2 * page + 1]);
            for (const auto& [character, count] : test::lettersAndDigitsOf(pages[2 * page]))
                EXPECT_GE(translated[character], count)
                    << QString(character).toStdString() << " was lost on page " << page + 1 << " from " << answer;
        }
    }
}

TEST_F(TranslationResult, ADotBesideALabelStaysADotAndIsNoText)
{
    // A graph's vertices drawn as letters of no width, and their labels close enough to be on one line with them: one
    // before the labels, one between them, where MuPDF puts a blank on either side.
    const QPointF vertices[] = {{300, 403}, {313, 403}};
    open(PdfBuilder()
             .page({"The graph"})
             .dot(vertices[0])
             .text("B", {305, 400}, 10)
             .dot(vertices[1])
             .text("C", {316, 400}, 10));
    EXPECT_THAT(translateAsIs("1"), ElementsAre("The graph", "B  C"));

    constexpr qreal kScale = 2;
    const QImage translated = render(1, kScale);
    for (const QPointF vertex : vertices) {
        const QPoint centre((vertex * kScale).toPoint().x(), translated.height() - (vertex * kScale).toPoint().y());
        EXPECT_NE(translated.pixelColor(centre), Qt::white) << vertex.x();
    }
    EXPECT_TRUE(ink(render(0, kScale)).contains(ink(translated)));
}

TEST_F(TranslationResult, SendsAndDrawsEveryLetterOfAGlyphThatStandsForSeveral)
{
    // A line on each page, each of whose clusters is one glyph that stands for all its characters: ligatures of two
    // and three letters and a word that its font draws as one glyph; then glyphs whose letters hold a blank, as where
    // a font draws the end of a word and the start of the next as one.
    const std::pair<QStringList, const char*> lines[] = {
        {{"D", "e", "fi",   "n", "i", "t", "i", "o", "n",  " ", "o", "ffi", "c",
          "e", " ", "كتاب", " ", "O", "b", "e", "r", "fl", "ä", "c", "h",   "e"},
         "Definition office كتاب Oberfläche"},
        {{"O", "n", "e t", "w", "o"}, "One two"},
        {{"1", "23", "4 5", "6"}, "1234 56"},
        {{"1\u00A0000", " ", "m"}, "1 000 m"},
        {{"a", "b\tc", "d"}, "ab cd"},
        {{"O", "n", "e", " t", "w", "o"}, "One two"},
        {{" t", "w", "o"}, "two"},
        {{"a", "b\u00A0 \tc", "d"}, "ab   cd"},
    };
    PdfBuilder pdf;
    std::vector<std::string> sound;
    for (const auto& [clusters, text] : lines) {
        pdf.page().glyphs(clusters, {72, 700});
        sound.emplace_back(text);
    }
    open(pdf);
    EXPECT_EQ(translateAsIs("1-" + std::to_string(sound.size())), sound);
    const QStringList pages = result();
    ASSERT_EQ(pages.size(), 2 * static_cast<int>(sound.size()));
    for (int page = 0; page < pages.size(); page += 2)
        EXPECT_EQ(test::lettersAndDigitsOf(pages[page + 1]), test::lettersAndDigitsOf(pages[page])) << sound[page / 2];
}

TEST_F(TranslationResult, KeepsTheSourceWhereNoGlyphOfTheAnswerLeavesInk)
{
    const QString source = "High water at 06:15 and 18:40";
    open(PdfBuilder().page({source}));
    const std::pair<const char*, bool> answers[] = {
        // The answer, and whether it takes the place of the source.
        {"Pleine mer à 06:15 et 18:40", true},
        {"\u0903", true}, // A mark that takes room.
        {"\u0301\u0301 \u0308", false},
        {"\u200B\u2060 \u00AD", false},
        {"\u3164\u115F \u1160\uFFA0", false},   // Hangul fillers.
        {"\u2800\u2800", false},                // Braille's blank.
        {"\uE000 \U000F0000\U0010FFFD", false}, // For private use.
        {"\u0378\u0380", false},                // Unassigned.
        {"\U00017000\U00017001", false},        // Tangut, which no font here has.
    };
    for (const auto& [answer, isSet] : answers) {
        translate = [answer = answer](const std::string&) { return answer; };
        start("1");
        answerAll();
        const int sourceInk = darkPixels(render(0));
        const int translatedInk = darkPixels(render(1));
        EXPECT_GT(translatedInk, 0) << answer;
        EXPECT_EQ(translatedInk == sourceInk, !isSet) << answer;
        EXPECT_EQ(result().value(1), isSet ? QString(answer) : source) << answer;
    }
}

TEST_F(TranslationResult, WhatAFormKeepsStaysWhereItsOwnOperatorsPutIt)
{
    // After a text that is replaced, each placed by a move of its own: a label whose answer is blank, so that it keeps
    // its source, and the vertex of a graph drawn as a dot of no width. On the second page the form is inside another.
    PdfBuilder pdf;
    for (const int depth : {1, 2}) {
        pdf.page().text("Harbour and lighthouse", {400, 285}).text("Pier", {100, 485}).dot({200, 470});
        for (int form = 0; form < depth; ++form)
            pdf.intoForm();
    }
    // On the third, a form of no resources of its own, drawn by the page and by a form beside it whose resources name
    // another font: each time at the place, and in the font, of where it is drawn.
    const int label =
        pdf.formObject("BT /F1 12 Tf 300 100 Td (Harbour and lighthouse) Tj ET BT /F1 12 Tf 0 0 Td (Pier) Tj ET");
    const int times = pdf.object("<</Type/Font/Subtype/Type1/BaseFont/Times-Roman>>");
    const int frame = pdf.formObject("/L Do", "/Font <</F1 " + QByteArray::number(times) + " 0 R>>/XObject <</L "
                                                  + QByteArray::number(label) + " 0 R>>");
    pdf.page().drawObject(label, {100, 485}).drawObject(frame, {100, 285});
    open(pdf);
    translate = [](const std::string& text) { return text == "Pier" ? std::string() : "fr " + text; };
    start("1-3");
    answerAll();

    const QStringList pages = result();
    const QVector<QVector<test::PdfWord>> words = test::pdfPageWords(resultPath());
    ASSERT_EQ(words.size(), 6);
    for (const int source : {0, 2, 4}) {
        SCOPED_TRACE(source);
        EXPECT_TRUE(pages[source + 1].contains("fr Harbour")) << pages[source + 1].toStdString();
        EXPECT_EQ(pages[source + 1].count("arbour"), pages[source + 1].count("fr Harbour"))
            << pages[source + 1].toStdString();
        for (const char* kept : {"Pier", "o"}) {
            if (source == 4 && kept == std::string("o"))
                continue;
            ASSERT_FALSE(placesOf(words[source], kept).isEmpty()) << kept;
            EXPECT_EQ(placesOf(words[source + 1], kept), placesOf(words[source], kept)) << kept;
        }
    }
}

TEST_F(TranslationResult, AKeptGlyphStaysUnderAReplacedOneOfTheSameCharacterInAnotherSize)
{
    // A large initial drawn on the first letter of its line, whose answer is blank, so that it keeps its source.
    open(PdfBuilder().page().text("Kept apart", {72, 400}).text("K", {72, 400}, 40));
    translate = [](const std::string& text) { return text == "K" ? std::string() : "fr " + text; };
    start("1");
    answerAll();

    const QStringList pages = result();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains("fr Kept apart")) << pages[1].toStdString();
    const QVector<QVector<test::PdfWord>> words = test::pdfPageWords(resultPath());
    ASSERT_FALSE(placeOf(words.value(0), "K").isNull());
    EXPECT_EQ(placeOf(words.value(1), "K"), placeOf(words.value(0), "K"));
}

TEST_F(TranslationResult, AnIndexUnderAnExponentKeepsItsGlyphsWhereItsAnswerDoesNotFit)
{
    // F with the index i and the exponent -1: the index is drawn after the exponent, back under it, and so makes a line
    // of its own inside the formula's line.
    open(PdfBuilder()
             .page()
             .text("The inverse map F", {72, 700})
             .text("-1", {172.5, 705}, 8)
             .text("i", {172.5, 697}, 8));
    translate = [](const std::string& text) { return text == "i" ? "indice i" : "fr " + text; };
    start("1");
    answerAll();

    const QStringList pages = result();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[1].startsWith("fr The inverse map")) << pages[1].toStdString();
    const QVector<QVector<test::PdfWord>> words = test::pdfPageWords(resultPath());
    ASSERT_FALSE(placeOf(words.value(0), "i").isNull());
    EXPECT_EQ(placeOf(words.value(1), "i"), placeOf(words.value(0), "i"));
}

TEST_F(TranslationResult, SendsNoGlyphsThatCannotBeReadAndLeavesThemAlone)
{
    // The sum sign of a formula, set apart from the text in a font that says of none of its glyphs what they are.
    const QString unread(QChar::ReplacementCharacter);
    open(PdfBuilder().page({"The sum of all terms"}).glyphs({unread}, {100, 600}, 20));
    EXPECT_THAT(translateAsIs("1"), ElementsAre("The sum of all terms"));
    const QVector<QVector<test::PdfWord>> words = test::pdfPageWords(resultPath());
    ASSERT_FALSE(placeOf(words.value(0), unread).isNull());
    EXPECT_EQ(placeOf(words.value(1), unread), placeOf(words.value(0), unread));
}

} // namespace

TEST_F(TranslationResult, LeavesNoSourceGlyphUnderItsTranslationHoweverItsProducerSizesIt)
{
    // Each text holds one "x": a glyph that stays under its translation shows as a second one. The last pages set a
    // font of Type 3 whose glyphs are scaled by their own matrix.
    const QByteArray kType3 = "BT /T3 12 Tf 72 600 Td (Boxed line) Tj ET";
    const std::pair<const char*, QByteArray> cases[] = {
        {"squeezed", "BT /F1 12 Tf 50 Tz 72 600 Td (Squeezed text) Tj ET"},
        {"of a negative size", "BT /F1 -12 Tf 1 0 0 -1 72 600 Tm (Mirrored text) Tj ET"},
        {"of unit size in a scaled matrix", "BT /F1 1 Tf 12 0 0 12 72 600 Tm (Scaled text) Tj ET"},
        {"of unit size, uneven and squeezed", "BT /F1 1 Tf 12 0 0 11 72 600 Tm 80 Tz (Uneven text) Tj ET"},
        {"risen", "BT /F1 12 Tf 4 Ts 72 600 Td (Risen text) Tj ET"},
        {"on a stretched page", "2 0 0 1 0 0 cm BT /F1 12 Tf 36 600 Td (Wide text) Tj ET"},
        {"slanted", "BT /F1 12 Tf 1 0.3 0 1 72 600 Tm (Slanted text) Tj ET"},
        {"turned", "BT /F1 12 Tf 0 1 -1 0 300 300 Tm (Turned text) Tj ET"},
        {"in a font of Type 3", kType3},
        {"in a font of Type 3 scaled tenfold", kType3},
        {"in a font of Type 3 scaled unevenly", kType3},
    };
    const char* const type3Matrices[] = {"0.001 0 0 0.001 0 0", "0.01 0 0 0.01 0 0", "0.002 0 0 0.001 0 0"};

    PdfBuilder pdf;
    const int box = pdf.object("<</Length 37>>stream\n500 0 0 0 400 700 d1 0 0 400 700 re f\nendstream");
    QByteArray glyphs;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        glyphs += '/' + QByteArray(1, letter) + ' ' + QByteArray::number(box) + " 0 R ";
    const QByteArray widths = QByteArray("500 ").repeated('z' - ' ' + 1);
    std::size_t type3 = 0;
    for (const auto& [name, operators] : cases) {
        if (operators != kType3) {
            pdf.page().contents(operators);
            continue;
        }
        const int font =
            pdf.object("<</Type/Font/Subtype/Type3/FontBBox [0 0 500 700]/FontMatrix ["
                       + QByteArray(type3Matrices[type3++]) + "]/CharProcs <<" + glyphs
                       + ">>/Encoding <</Differences [66/B 97/a/b/c/d/e/f/g/h/i/j/k/l/m/n/o/p/q/r/s/t/u/v/w/x/y/z]>>"
                         "/FirstChar 32/LastChar 122/Widths ["
                       + widths + "]>>");
        pdf.page().drawObject(pdf.formObject(operators, "/Font <</T3 " + QByteArray::number(font) + " 0 R>>"), {0, 0});
    }
    open(pdf);
    ASSERT_EQ(start("1-" + std::to_string(std::size(cases))), 0);
    answerAll();

    const QStringList pages = result();
    ASSERT_EQ(pages.size(), 2 * std::size(cases));
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(cases[index].first);
        const QString& translated = pages[static_cast<int>(2 * index + 1)];
        EXPECT_TRUE(translated.contains("fr ")) << translated.toStdString();
        EXPECT_EQ(translated.count(QChar('x')), 1) << translated.toStdString();
    }
}
