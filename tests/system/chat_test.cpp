/*
 * Sends content requests from the assistant's page to the loaded library and compares the replies
 * with the words that pdftotext finds in the same files. A request either waits for its callback
 * (contentOf) or is left running (ask), in which case the page itself keeps a list of what was
 * answered. A WorkerGate holds the workers in the middle of their work, so that tests can look at
 * the bridge meanwhile or end things under it. The ChatInProgress tests start with two held
 * requests and differ in what happens to them next. Temporary files that remain count as a
 * failure.
 */
#include "devhost/ui/document_window.h"
#include "devhost/ui/nav_panels.h"
#include "sdk/entries/siblings.h"
#include "tests/support/chat_workers.h"
#include "tests/support/files.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/running_plugin.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>

namespace {

using test::PdfBuilder;
using testing::IsEmpty;

// The parameters for getDocContent. The id is a document's path or an id from getAttachmentsInfo;
// going through QJsonObject escapes whatever characters it holds.
QString request(const QString& id)
{
    return QJsonDocument(QJsonObject{{"id", id}}).toJson();
}

/// Every string in the value, in whatever shape, each followed by a blank.
QString allText(const QJsonValue& value)
{
    // The blank keeps neighbouring strings from running together into one word when wordsOf splits
    // the text.
    QString text = value.isString() ? value.toString() + ' ' : QString();
    // A value of another type converts to an empty array or object, so the recursion ends at
    // scalars, and an undefined value gives an empty text.
    for (const QJsonValue element : value.toArray())
        text += allText(element);
    for (const QJsonValue member : value.toObject())
        text += allText(member);
    return text;
}

// The words in a form that two extractors can agree on: compatibility normalization dissolves
// ligatures, so "left3 oﬃce ﬂoor" gives "left3", "office" and "floor".
QStringList wordsOf(const QString& text)
{
    // Without the Unicode option, \W would match Cyrillic letters too, and words such as "правая"
    // would vanish as separators.
    static const QRegularExpression between("\\W+", QRegularExpression::UseUnicodePropertiesOption);
    return text.normalized(QString::NormalizationForm_KC).split(between, Qt::SkipEmptyParts);
}

/// How many of the words that pdftotext finds are on the same page of the content, from 0 to 1.
double shareOfWords(const QString& path, const QJsonValue& content)
{
    const QStringList expected = test::pdfPageTexts(path);
    int all = 0;
    int found = 0;
    for (int index = 0; index < expected.size(); ++index) {
        // A page that the content lacks is undefined here and has no words, so whatever pdftotext
        // finds on it counts as missing.
        QStringList ours = wordsOf(allText(content["data"]["pages"][index]));
        for (const QString& word : wordsOf(expected[index])) {
            ++all;
            // Taking the word out makes repetitions count: with "a a b" expected and "a b"
            // delivered, 2 of 3 are found. Surplus words in the content do not lower the share.
            found += ours.removeOne(word);
        }
    }
    // When pdftotext finds no word at all, this is 0.0 / 0, a NaN, which fails the comparison with
    // any threshold.
    return static_cast<double>(found) / all;
}

class Chat : public test::AssistantTest
{
protected:
    QJsonValue contentOf(const QString& id) { return page().callAsync("getDocContent", request(id)); }

    /// Does not wait. The page notes the name of each request that is answered.
    void ask(const QString& id, const QString& name)
    {
        // The name becomes a global function of the page, which the bridge calls by that name, so
        // it has to be a valid identifier. Both arguments go into one arg() call because that
        // replaces in a single pass: a "%1" within a path stays as it is.
        page().run(QStringLiteral("window.answered = window.answered || []; %1 = () => answered.push('%1');"
                                  "external.DispatchFunAsync('', 'getDocContent', %2, '%1')")
                       .arg(name, test::WebPage::quoted(request(id))));
    }

    /// Once all that was sent to the page so far has arrived.
    QStringList answered()
    {
        // The round trip of a second asynchronous call gives earlier replies the time to arrive
        // before the list is read. The list exists only after ask() has run in this page.
        page().callAsync("getUser");
        return page().run("answered").toStringList();
    }

    QString activeId() { return editor().activeDocument()->path(); }
    QStringList leftOvers() { return test::temporaryFiles(*this); }
};

TEST_F(Chat, ThePageGetsTheWordsOfTheDocument)
{
    PdfBuilder pdf;
    // The title holds a quote, a closing script tag and a line separator, each of which could end
    // a string or script early if the reply reached the page unescaped.
    pdf.info("Title", "A \"quoted\"); </script> title\u2028").pages(2, 30).rotate(90);
    pdf.page().text("Two columns", {72, 740}, 24).picture({72, 100, 200, 100});
    for (int line = 0; line < 20; ++line) {
        // Both columns share their baselines, from y = 700 down to 434 in steps of 14, so each
        // line of the left one has a neighbour at the same height.
        pdf.text(QStringLiteral("left%1 oﬃce ﬂoor").arg(line), QPointF(72, 700 - 14 * line));
        pdf.text(QStringLiteral("right%1 правая колонка").arg(line), QPointF(330, 700 - 14 * line));
    }
    pdf.page({"1. First item", "2. Second item"}).form("BT /F1 12 Tf 72 72 Td (inside a form) Tj ET").rotate(180);
    open(pdf, "words.pdf");

    const QJsonValue content = contentOf(activeId());

    EXPECT_EQ(content["data"]["meta"]["title"], "A \"quoted\"); </script> title\u2028");
    EXPECT_GE(shareOfWords(activeId(), content), 0.98);
    EXPECT_THAT(leftOvers(), IsEmpty());
    // Index 2 is the page after the two from pages(2, 30), and 0 is its first piece of text, the
    // heading.
    for (const char* name : {"getDocContent", "getDocInfoFromChatWithDoc"})
        EXPECT_EQ(page().callJson(name)["data"][2][0]["text_content"], "Two columns") << name;
}

/// Manuals that others typeset, as Debian ships them, and turned copies of them: ligatures, listings, tables of
/// contents. (Pages full of formulas fall short: pdftotext reads the glyphs of TeX's symbol fonts by their codes, a sum
/// as "X".)
TEST_F(Chat, ThePageGetsTheWordsOfManualsTypesetElsewhere)
{
    const QString manuals[] = {
        "/usr/share/doc/fontconfig/fontconfig-user.pdf.gz",
        "/usr/share/doc/shared-mime-info/shared-mime-info-spec.pdf",
        "/usr/share/doc/bzip2/manual.pdf.gz",
        "/usr/share/doc/libtasn1-doc/libtasn1.pdf",
    };
    int measured = 0;
    for (const QString& manual : manuals) {
        if (!QFile::exists(manual))
            continue;
        QString name = QFileInfo(manual).fileName();
        name.remove(QRegularExpression("\\.gz$"));
        const QString path = scratchPath(name);
        QProcess unpacking;
        unpacking.setStandardOutputFile(path);
        // With -f and -c, gzip copies input that is not compressed unchanged, so one command
        // serves the manuals with and without ".gz".
        unpacking.start("gzip", {"-dcf", manual});
        ASSERT_TRUE(unpacking.waitForFinished(-1));
        const QString turned = scratchPath("turned-" + name);
        test::runQpdf({path, "--rotate=+90", turned});

        for (const QString& file : {path, turned}) {
            SCOPED_TRACE(file.toStdString());
            editor().open(file);
            const double share = shareOfWords(file, contentOf(file));
            EXPECT_GE(share, 0.98);
            editor().close(editor().activeDocument());
            ++measured;
        }
    }
    EXPECT_THAT(leftOvers(), IsEmpty());
    // Manuals that are not installed are passed over, so a run that measured none has to be told
    // apart from a success.
    if (measured == 0)
        GTEST_SKIP() << "No manual of Debian's is installed";
}

TEST_F(Chat, ThePageIsServedMeanwhileAndTheFirstResultCancelsItsSibling)
{
    // The gate has to stand before the first request, or a worker could finish before anyone
    // looks.
    test::WorkerGate gate(entries());
    ask(activeId(), "one");
    ask(activeId(), "two");
    ASSERT_TRUE(gate.waitUntilHeld(2));
    // Both workers are held now, so an answer to this and to the next call shows that the bridge
    // does not wait for them.
    EXPECT_EQ(page().callJson("getMetaData")["data"]["pageCount"], 3);
    EXPECT_EQ(contentOf("/no/such.pdf"), QJsonObject({{"data", ""}}));

    gate.open();
    page().waitUntil("answered.length");

    EXPECT_THAT(leftOvers(), IsEmpty());
    // answered() makes another round trip first, so a reply to the second request would have been
    // noted by now.
    EXPECT_EQ(answered().size(), 1);
}

TEST_F(Chat, APluginStartedAgainAsksAgainForTheDocumentProcess)
{
    open(PdfBuilder().info("Title", "Titled").page({"Text"}), "titled.pdf");
    ASSERT_EQ(contentOf(activeId())["data"]["meta"]["title"], "Titled");

    // The sibling's table, which the first start found, is gone with it.
    host().unloadPlugin();
    // Removed between the two runs, as the new start has to look for the entry and find nothing.
    entries().remove(DocProcessExt);
    startPlugin();
    // The fixture's page() belonged to the first run; the new pane needs a WebPage of its own.
    test::WebPage again = openAssistant();
    const QJsonValue meta = again.callAsync("getDocContent", request(activeId()))["data"]["meta"];
    EXPECT_EQ(meta["fileName"], "titled.pdf");
    // A title here would mean that something from the first run was still in use.
    EXPECT_TRUE(meta["title"].isUndefined()) << qPrintable(meta["title"].toString());
}

TEST_F(Chat, AnAttachmentIsListedAndRead)
{
    devhost::Document* document = open(
        PdfBuilder().page().attach("inner.pdf", PdfBuilder().page({"Enclosed"}).bytes()).attach("notes.txt", "Hi"));

    const QString id = page().callJson("getAttachmentsInfo")["data"][0]["id"].toString();
    const QJsonValue data = contentOf(id)["data"];

    EXPECT_EQ(data["meta"], QJsonObject({{"fileName", "inner.pdf"}, {"page", 1}}));
    EXPECT_TRUE(allText(data["pages"]).contains("Enclosed"));
    // The id stands between the brackets without quotes, whereas getDocContent took it as a
    // string.
    EXPECT_EQ(page().callJson("getAttachmentsDocInfoFromChatWithDoc", '[' + id + ']')["data"][0][0][0]["text_content"],
              "Enclosed");
    EXPECT_THAT(leftOvers(), IsEmpty());

    devhost::NavPanels& panels = devhost::DocumentWindow::of(document)->navPanels();
    panels.showPanel("ShowHideFileAttachment", true);
    const auto* list = panels.findChild<QListWidget*>();
    ASSERT_TRUE(list && list->isVisible());
    // The host's own panel lists notes.txt as well, not just the PDF.
    EXPECT_EQ(list->count(), 2);
}

TEST_F(Chat, DamagedEncryptedAndEmptyFilesAreAnswered)
{
    const QByteArray sound = PdfBuilder().page({"Sound"}).pages(2).bytes();
    struct Case {
        const char* name;
        QByteArray file;
        bool hasText;
    };
    // The replaced strings have the same length as the originals, so the offsets in the
    // cross-reference table still fit and only the intended damage is tested. "no table" is cut
    // off before its table and keeps a bare trailer, so the objects have to be found by searching
    // the file.
    const Case cases[] = {
        {"no table", sound.left(sound.lastIndexOf("xref\n0")) + "trailer <</Root 1 0 R>>", true},
        {"false count", QByteArray(sound).replace("/Count 3", "/Count 9"), true},
        {"no contents", QByteArray(sound).replace("stream\nBT", "strxxx\nBT"), false},
        {"bad operators", PdfBuilder().page({"Sound"}).contents("/Missing Do ] >> (").bytes(), true},
        {"no pages", PdfBuilder().bytes(), false},
        {"encrypted", test::readFile(PdfBuilder().page({"Sound"}).encrypt("").write(scratchPath("e.pdf"))), true},
    };
    for (const auto& [name, file, hasText] : cases) {
        SCOPED_TRACE(name);
        test::writeFile(scratchPath(name), file);
        editor().open(scratchPath(name));

        const QJsonValue data = contentOf(scratchPath(name))["data"];

        // A file that cannot be read is answered with an empty string. Looking up "pages" in that
        // gives undefined, so the next check works for both shapes.
        EXPECT_TRUE(data.isObject() || data == "");
        EXPECT_EQ(allText(data["pages"]).contains("Sound"), hasText);
        EXPECT_THAT(leftOvers(), IsEmpty());
    }
}

/// One worker for a document and one for its attachment, both in the middle of a page.
class ChatInProgress : public Chat
{
protected:
    void SetUp() override
    {
        Chat::SetUp();
        open(PdfBuilder().pages(5).attach("inner.pdf", PdfBuilder().pages(5).bytes()));
        ask(activeId(), "outer");
        ask(page().callJson("getAttachmentsInfo")["data"][0]["id"].toString(), "inner");
        // From here on, both requests are known to be under way, so the tests end real work and
        // not requests still waiting to start.
        ASSERT_TRUE(gate.waitUntilHeld(2));
    }

    // Checks without waiting, so the workers have to be gone by the time the closing call returns.
    void expectStopped()
    {
        EXPECT_EQ(gate.held(), 0);
        // One page begun for each of the two files. Both have five pages, so a worker that went on
        // would raise the count.
        EXPECT_EQ(gate.pagesBegun(), 2);
        EXPECT_THAT(leftOvers(), IsEmpty());
        test::flushEvents();
    }

    // Built with the fixture and so before SetUp sends its requests.
    test::WorkerGate gate{entries()};
};

TEST_F(ChatInProgress, StopsWhenTheDocumentIsClosed)
{
    editor().close(editor().activeDocument());
    expectStopped();
    // The page outlives the document here, so it can still be asked; its list was created by ask()
    // and has to be empty.
    EXPECT_THAT(answered(), IsEmpty());
}

TEST_F(ChatInProgress, StopsWhenThePanesDialogIsClosed)
{
    qobject_cast<QDialog*>(pane())->reject();
    expectStopped();
}

TEST_F(ChatInProgress, StopsWhenTheHostDestroysThePane)
{
    // The pane is destroyed directly, without its dialog being closed first.
    delete pane();
    expectStopped();
}

TEST_F(ChatInProgress, StopsWhenTheApplicationEnds)
{
    host().unloadPlugin();
    expectStopped();
}

TEST_F(ChatInProgress, IsStillAnsweredWhenThePaneIsOnlyHidden)
{
    // Hiding is no closing: the held requests have to survive it and both be answered once the
    // gate opens.
    taskPanes().showPane("AiAssistant", false);
    gate.open();
    page().waitUntil("answered.length === 2");
    EXPECT_THAT(leftOvers(), IsEmpty());
}

} // namespace
