#include "tests/support/files.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/test_host.h"
#include "tests/support/user.h"
#include "tests/support/web_page.h"

namespace {

using testing::ElementsAre;

/// The service shows its own page, whose buttons do the translating.
class StandInPage : public test::HostTest
{
protected:
    static void waitForStatus(test::WebPage& page, const QString& status)
    {
        page.waitUntil("document.querySelector('#job-status').textContent === " + test::WebPage::quoted(status));
    }
};

TEST_F(StandInPage, TranslatesADocumentWithAStopOnTheWay)
{
    host().login().signIn();
    const devhost::MainWindow& window = test::openWindow(desktop());
    host().startPlugin(devhost::Plugin::loadLibrary(host().pluginPath()));
    ASSERT_TRUE(test::waitUntil([&] { return window.ribbon().findAction("Ribbon_Action_AI"); }));
    devhost::Document* source =
        open(test::PdfBuilder().page({"Прилив"}).page().page({"潮水每天涨两次也退两次"}), "tides.pdf");
    const QByteArray before = test::readFile(source->path());

    window.ribbon().findAction("Ribbon_Action_AI")->trigger();
    test::WebPage page(window.taskPanes().paneWidget("AiAssistant"));
    page.waitUntilLoaded();
    page.waitUntil("document.querySelector('#translate').onclick && document.body.innerText.includes('tides.pdf')");
    const auto press = [&page](const QString& id) { page.run("document.getElementById('" + id + "').click()"); };

    // Both in one script, so that the stop comes while the first page is out.
    page.run("for (const id of ['translate', 'cancel']) document.getElementById(id).click()");
    waitForStatus(page, "Stopped: 1 of 3 pages.");
    press("view");
    EXPECT_EQ(editor().activeDocument()->pageCount(), 2);

    editor().activate(source);
    press("continue");
    waitForStatus(page, "Finished: 3 of 3 pages.");
    press("view");
    const devhost::Document* shown = editor().activeDocument();
    EXPECT_EQ(shown->title(), "tides_Translation.pdf");
    EXPECT_EQ(shown->pageCount(), 6);
    const QString result = shown->path();
    EXPECT_EQ(test::pdfProblems(result), "");
    EXPECT_THAT(test::pdfPageTexts(result),
                ElementsAre("Прилив", "[fr] Прилив", "", "", "潮水每天涨两次也退两次", "[fr] 潮水每天涨两次也退两次"));
    EXPECT_EQ(test::readFile(source->path()), before);

    editor().close(source);
    EXPECT_FALSE(QFile::exists(result));
}

} // namespace
