/*
 * Checks what the page's answers do to the document: addToNote turns an answer into a note, and
 * clickDocumentQAReference selects the passages that an answer cites. The tests call these bridge
 * functions with JSON and then look at the editor, at its pixels, panels, history and selection,
 * since the reply says only whether the call was accepted. Malformed input has to leave the
 * document and the selection as they were.
 */
#include "devhost/ui/nav_panels.h"
#include "devhost/ui/page_canvas.h"
#include "sdk/entries/panels.h"
#include "tests/support/running_plugin.h"
#include "tests/support/user.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTextBrowser>

namespace {

using devhost::Document;
using devhost::DocumentWindow;
using test::PdfBuilder;

// Replies are compared as text, so the line break at the end belongs to them.
const QString kSuccess = "{\"ret\":0}\n";
const QString kFailure = "{\"ret\":999}\n";

using AnswerAsNote = test::AssistantTest;

TEST_F(AnswerAsNote, IsSeenBesideTheSelectionUntilItIsUndone)
{
    Document* document = open(PdfBuilder().page().text("The tide comes in", {100, 690}), "tides.pdf");
    ASSERT_TRUE(test::dragOver(desktop(), L"The tide"));
    const float top = document->selection()->rects(0).at(0).top;
    ASSERT_TRUE(test::press(desktop(), "AI_FloatBar_Summarize"));
    // The markup and the "%1" have to show up literally in the note, neither rendered nor
    // replaced.
    const QJsonObject request{{"contents", "Прилив <b>%1</b>"},
                              {"originData", page().waitForPush("callAI")["data"]["originData"]}};
    // With the selection gone, only originData can tell where the note belongs.
    document->selection()->clear();

    const DocumentWindow& window = *DocumentWindow::of(document);
    // Grabs the canvas anew for each call and reads one pixel, 7.5 points above the selection's
    // top at x = 115.5, where the page is blank until a note is there.
    const auto colorAboveSelection = [&] {
        const QImage shown = window.canvas().viewport()->grab().toImage();
        return shown.pixelColor(window.canvas().toViewport(0, {115, top + 7, 116, top + 8}).center().toPoint());
    };
    const auto comments = [&] { return window.findChild<QTextBrowser*>("comments")->toPlainText(); };
    EXPECT_EQ(colorAboveSelection(), QColor(Qt::white));

    EXPECT_EQ(page().call("addToNote", QJsonDocument(request).toJson()), kSuccess);
    EXPECT_EQ(colorAboveSelection(), QColor(Qt::yellow));
    EXPECT_EQ(window.navPanels().shownPanel(), "ShowHideAnnotManager");
    // The canvas shows the note at once, but the list of comments is filled later, so it has to be
    // waited for here and below.
    EXPECT_TRUE(test::waitUntil([&] { return comments() == "AIAssistant  Page 1\nПрилив <b>%1</b>"; }))
        << comments().toStdString();
    EXPECT_EQ(document->history().undoTitle(), "Add AI Note");

    document->history().undo();
    EXPECT_EQ(colorAboveSelection(), QColor(Qt::white));
    EXPECT_TRUE(test::waitUntil([&] { return comments().isEmpty(); })) << comments().toStdString();

    document->history().redo();
    EXPECT_EQ(colorAboveSelection(), QColor(Qt::yellow));
    EXPECT_TRUE(test::waitUntil([&] { return comments().contains("Прилив"); })) << comments().toStdString();
}

TEST_F(AnswerAsNote, IsRefusedForMalformedParameters)
{
    for (const char* params : {"", "no JSON", "{}", "[1]", "7", R"({"contents":{}})", R"({"contents":"a","from":[]})",
                               R"({"contents":"a","originData":1})", R"({"contents":"a","originData":{"textId":[]}})"})
        EXPECT_EQ(page().call("addToNote", params), kFailure) << params;
    // None of the refused calls may have left a half-made note behind.
    EXPECT_FALSE(editor().activeDocument()->isModified());

    // The contents alone suffice, so the calls above failed because of their malformed members and
    // not for want of others.
    EXPECT_EQ(page().call("addToNote", R"({"contents":"Nothing else is needed."})"), kSuccess);
}

class Citation : public test::AssistantTest
{
protected:
    QString click(const QString& params) { return page().call("clickDocumentQAReference", params); }
    // Wraps the items as a source of type 1. Several items may be given, separated by commas.
    static QString passages(const QString& items) { return QString(R"({"type":1,"source":[%1]})").arg(items); }
    QString selected() { return QString::fromStdWString(editor().activeDocument()->selection()->text()); }
};

TEST_F(Citation, SelectsTheTextInItsRectangles)
{
    Document* document = open(
        PdfBuilder().page({"One", "Two", "Three"}).page({"Turned", "Other"}).rotate(90).page({"Last"}), "cited.pdf");
    // A rectangle given as an array runs top, bottom, left, right: [716,700,72,300] is the same as
    // the object with left 72, top 716, right 300 and bottom 700. The lines lie 16 points apart,
    // "One" from 732 to 716, "Two" to 700 and "Three" to 684. An item without a pageIndex means
    // the first page, and one for a page that does not exist is passed over. On the turned page,
    // the coordinates are those of the page as shown, so its first line lies between x = 716 and
    // 732.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"pageIndex":0,"rects":[[716,700,72,300]]})", "Two"},
        {R"({"pageIndex":0,"rects":[[1,2,3],"none"]})", ""},
        {R"({"pageIndex":0,"rects":[{"left":72,"top":716,"right":300,"bottom":700}]})", "Two"},
        {R"({"rects":[[732,716,0,300],[700,684,0,300]]})", "One\nThree"},
        {R"({"pageIndex":0,"rects":[[732,716,0,300]]},{"pageIndex":0,"rects":[[700,684,0,300]]})", "One\nThree"},
        {R"({"pageIndex":1,"rects":[[612,0,716,732]]})", "Turned"},
        {R"({"pageIndex":9,"rects":[]},{"pageIndex":2,"rects":[[792,0,0,612]]})", "Last"},
    };
    for (const auto& [items, text] : cases) {
        EXPECT_EQ(click(passages(items)), kSuccess);
        EXPECT_EQ(selected(), text) << items;
    }
    EXPECT_EQ(document->view()->currentPage(), 2);
    EXPECT_FALSE(DocumentWindow::of(document)->canvas().selectionBounds().isEmpty()) << "It is scrolled into sight";
}

TEST_F(Citation, ThatLeadsNowhereLeavesTheSelectionAlone)
{
    // A known selection, so that any citation which changes or clears it is noticed.
    ASSERT_TRUE(editor().activeDocument()->selection()->selectFirst(L"Page 2"));
    for (const char* params : {"", "no JSON", "[]", "{}", R"({"type":"1"})", R"({"type":1.5})"})
        EXPECT_EQ(click(params), kFailure) << params;
    // These have a whole number as their type, so they are accepted although they lead nowhere.
    // 4294967297 is 2^32 + 1, which would turn into 1 if cut to 32 bits.
    for (const char* params : {R"({"type":3,"source":[{}]})", R"({"type":4294967297})", R"({"type":1,"source":7})"})
        EXPECT_EQ(click(params), kSuccess) << params;
    // The document has three pages, so index 3 is one too many; 4294967296 would turn into page 0
    // if cut to 32 bits, and 1e39 is beyond the range of a float.
    for (const char* items : {"", "7", R"({"pageIndex":-1})", R"({"pageIndex":3})", R"({"pageIndex":4294967296})",
                              R"({"pageIndex":[]})", R"({"rects":{}})", R"({"rects":[[1e39,0,0,612]]})"}) {
        EXPECT_EQ(click(passages(items)), kSuccess) << items;
        EXPECT_EQ(selected(), "Page 2") << items;
    }
    const QString edgeOfAMillionDigits = QString(R"({"rects":[["%1",0,0,612]]})").arg(QString(1'000'000, '1'));
    EXPECT_EQ(click(passages(edgeOfAMillionDigits)), kSuccess);
    EXPECT_EQ(selected(), "Page 2");

    editor().close(editor().activeDocument());
    // The same parameters succeeded above, so the failure comes from there being no document.
    EXPECT_EQ(click(passages("")), kFailure);
}

TEST_F(Citation, OfAnAttachmentShowsThatPanel)
{
    std::string shown;
    // Stands in for the host's function and notes the name only when it is given panels and asked
    // to show one.
    entries().replace<HostNavPanelShow>([&shown](auto* panels, const char* name, bool show) {
        if (panels && show)
            shown = name;
    });
    EXPECT_EQ(click(R"({"type":2})"), kSuccess);
    EXPECT_EQ(shown, "ShowHideFileAttachment");
}

} // namespace
