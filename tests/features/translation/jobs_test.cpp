/*
 * Plays the page that translates for the engine, and checks what the engine makes of its replies.
 * A test opens a document and starts a job, whose texts wait in batches until the test answers
 * them. It thereby decides whether a reply comes before or after a cancellation, a view or the end
 * of the document. The outcome is read from three places: the progress, written as pages done and
 * errors, the job's files on disk, and the editor's tabs. Viewing a job assembles its finished
 * pages and opens them in a tab.
 */
#include "sdk/entries/pdf_document.h"
#include "tests/features/translation/fixture.h"
#include "tests/support/call_log.h"

namespace {

using test::PdfBuilder;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using TranslationJobs = TranslationTest;

TEST_F(TranslationJobs, RepeatedReplyChangesNothing)
{
    open(PdfBuilder().pages(2));
    start("1-2", true);
    const Json::Value first = takeReply();
    send(first);
    // The first copy has already caused the batch of page 2 to be sent. Neither this one nor the
    // needless continueTranslate() may send it again, so exactly one batch is waiting.
    send(first);
    engine->continueTranslate(job());
    EXPECT_THAT(progress, ElementsAre("1/0"));
    ASSERT_THAT(batches, SizeIs(1));

    answer();
    EXPECT_THAT(result(), ElementsAre("fr Page 1", "fr Page 2"));
}

TEST_F(TranslationJobs, FailedShortAndSurplusRepliesKeepWhatTheyDoNotTranslate)
{
    PdfBuilder pdf;
    for (int page = 0; page < 4; ++page)
        pdf.page({"Top"}).text("Bottom", {72, 100});
    open(pdf);
    start("1-4", true);

    Json::Value reply = takeReply();
    reply["code"] = 500;
    send(reply);
    // Pages 2 to 4 have two texts each and get 0, 1 and 5 translations. What is lacking stays in
    // the original, as in "fr Top Bottom" for page 3, and the surplus of page 4 is ignored.
    for (const unsigned textCount : {0, 1, 5}) {
        reply = takeReply();
        reply["response"].resize(textCount);
        send(reply);
    }
    // Only the reply with code 500 counts as an error; the short ones do not raise the count.
    EXPECT_THAT(progress, ElementsAre("1/1", "2/1", "3/1", "4/1"));
    EXPECT_THAT(result(), ElementsAre("Top Bottom", "Top Bottom", "fr Top Bottom", "fr Top fr Bottom"));
}

TEST_F(TranslationJobs, PagesWithoutTextAreCountedWithoutABatch)
{
    open(PdfBuilder().page().page().page({"Text"}).page());
    EXPECT_EQ(start("1-4"), 0);
    // Pages 1 and 2 are counted at the start, up to the first page with text. Page 4 has to wait
    // until page 3 is answered.
    EXPECT_THAT(progress, ElementsAre("1/0", "2/0"));
    answer();
    EXPECT_THAT(progress, ElementsAre("1/0", "2/0", "3/0", "4/0"));
    // Without the flag for the translation alone, each page is followed by its translation, so
    // four pages become eight.
    EXPECT_THAT(result(), ElementsAre("", "", "", "", "Text", "fr Text", "", ""));

    EXPECT_EQ(start("2,4"), 1001);
    // A result of two pages and their counterparts is written even though there was nothing to
    // send.
    EXPECT_THAT(result(), SizeIs(4));
}

TEST_F(TranslationJobs, ACancelledJobGoesOnPageByPageAndLosesNothingByBeingViewed)
{
    open(PdfBuilder().pages(3));
    start("1,3,2");
    EXPECT_THAT(view(), ElementsAre("nothing is shown"));
    engine->cancelTranslate(job());
    // The batch had gone out before the cancellation, so its reply still counts, but no further
    // one is sent.
    answer();
    EXPECT_THAT(batches, IsEmpty());
    EXPECT_THAT(view(), ElementsAre("Page 1", "fr Page 1"));
    EXPECT_THAT(result(), SizeIs(6));

    engine->continueTranslate(job());
    // Once cancelled, a job goes on by one page for each request. The second call comes while page
    // 3 is pending and adds nothing.
    engine->continueTranslate(job());
    answerAll();
    // Page 3 comes before page 2, as in the range "1,3,2". The finished result below is in the
    // order of the document nevertheless.
    EXPECT_THAT(view(), ElementsAre("Page 1", "fr Page 1", "Page 3", "fr Page 3"));

    engine->continueTranslate(job());
    view(); // With the last page pending.
    answerAll();
    EXPECT_THAT(progress, ElementsAre("1/0", "2/0", "3/0"));
    EXPECT_THAT(view(), ElementsAre("Page 1", "fr Page 1", "Page 2", "fr Page 2", "Page 3", "fr Page 3"));
    EXPECT_THAT(jobFiles("*_translateT.pdf"), IsEmpty());
}

TEST_F(TranslationJobs, ViewShowsTheLatestResultAndLeavesAnOlderTabWithChangesOpen)
{
    for (const bool partChanged : {false, true}) {
        devhost::Document* source = open(PdfBuilder().pages(2));
        start("1-2");
        engine->cancelTranslate(job());
        answer();
        EXPECT_THAT(view(), ElementsAre("Page 1", "fr Page 1"));
        devhost::Document* part = editor().documents().back().get();
        // Stands for a user's edit in the tab, which closing the tab would lose.
        if (partChanged)
            part->setModified();
        const QDateTime partWritten = QFileInfo(resultPath()).lastModified();

        engine->continueTranslate(job());
        answerAll();
        // The editor takes a file of the same time for the one that its tab shows, and only brings that to the front.
        // Two writes in quick succession get the same time from a coarse clock, as an editor may never look at it.
        QFile result(resultPath());
        ASSERT_TRUE(result.open(QIODevice::ReadWrite) && result.setFileTime(partWritten, QFile::FileModificationTime));
        result.close();
        EXPECT_THAT(view(), ElementsAre("Page 1", "fr Page 1", "Page 2", "fr Page 2")) << partChanged;
        EXPECT_EQ(editor().isOpen(part), partChanged);
        EXPECT_THAT(view(), ElementsAre("Page 1", "fr Page 1", "Page 2", "fr Page 2")) << partChanged;

        // Goes through a copy, because closing a document changes the editor's own list.
        for (const auto& document : std::vector(editor().documents()))
            editor().close(document.get());
        // Closing the tab in the editor does not tell the engine, so the job would otherwise last
        // into the next round.
        engine->OnDocClose(source);
    }
}

TEST_F(TranslationJobs, ViewClosesTheTabOfAnOlderJobOfTheIdWhicheverJobMadeIt)
{
    open(PdfBuilder().pages(3));
    devhost::Document* first = translateAndView("1");
    // This job and the next use the id again without the first one's tab being closed. The second
    // is never viewed, so that tab is two jobs old when the third is.
    start("2");
    answerAll();
    start("3");
    answerAll();

    // The id goes to another job while the editor opens the result.
    bool started = false;
    const QMetaObject::Connection starting = QObject::connect(&editor(), &devhost::Editor::opened, [&] {
        // Lets only the first opening start a job, as the handler stays connected for the whole
        // view.
        if (!std::exchange(started, true)) {
            start("1-2");
            answerAll();
        }
    });
    // The view ends with the result that it had begun to open; the new job of the same id is shown
    // by the next one.
    EXPECT_THAT(view(), ElementsAre("Page 3", "fr Page 3"));
    QObject::disconnect(starting);
    EXPECT_FALSE(editor().isOpen(first));
    EXPECT_THAT(view(), ElementsAre("Page 1", "fr Page 1", "Page 2", "fr Page 2"));
    EXPECT_THAT(editor().documents(), SizeIs(2));
}

TEST_F(TranslationJobs, ATabOfAnOlderResultThatTheUserSavedElsewhereStays)
{
    open(PdfBuilder().pages(2));
    devhost::Document* older = translateAndView("1");
    ASSERT_TRUE(older->saveAs(scratchPath("mine.pdf")));
    ASSERT_TRUE(QFile::remove(scratchPath("mine.pdf"))); // Missing, as the older result's own file is.

    start("2");
    answerAll();
    // Saving has given the older tab another path, so it no longer counts as a tab of this job,
    // although neither file exists.
    EXPECT_THAT(view(), ElementsAre("Page 2", "fr Page 2"));
    EXPECT_TRUE(editor().isOpen(older));
}

TEST_F(TranslationJobs, ACancelledTranslationAloneIsShownWithoutItsUnsentPages)
{
    open(PdfBuilder().pages(4));
    start("3,2,4,1", true);
    answer();
    engine->cancelTranslate(job());
    // Page 2 was sent when page 3 was answered, before the cancellation. Pages 4 and 1 never went
    // out and are left out, and the other two are shown in the document's order.
    answer();
    EXPECT_THAT(view(), ElementsAre("fr Page 2", "fr Page 3"));
}

TEST_F(TranslationJobs, AFailedAssemblyCountsAsAnErrorAndShowsNothing)
{
    open(PdfBuilder().page({"Text"}).page());
    // Makes the host refuse to save, which the engine needs to assemble a result.
    entries().answer<HostPdfDocumentSaveAs>(false);
    // Page 1 has text and page 2 has none. The failure has to be counted on both ways to the end
    // of a job, with and without a batch.
    for (const char* range : {"1", "2"}) {
        start(range);
        answerAll();
        EXPECT_EQ(progress.back(), "1/1") << range;
        engine->cancelTranslate(job());
        EXPECT_THAT(view(), ElementsAre("nothing is shown")) << range;
    }
}

TEST_F(TranslationJobs, RepliesFindTheirJobAmongSeveral)
{
    open(PdfBuilder().page({"Other"}), "other.pdf");
    start("1", true, "other");
    open(PdfBuilder().pages(2));
    start("1", true, "older");
    start("2", true, "latest");
    // Replies are taken in the order in which the jobs were started.
    Json::Value other = takeReply(), older = takeReply(), latest = takeReply();

    // Without an id, a reply is for the latest job of its page's document.
    for (Json::Value reply : {other, older, latest}) {
        reply.removeMember("translate_id");
        send(reply);
    }
    // The reply meant for "older" went to "latest", which did not ask for page 1, and changed
    // nothing. With its id it still finds its job.
    EXPECT_THAT(progress, SizeIs(2));
    send(older);
    EXPECT_THAT(view("older"), ElementsAre("fr Page 1"));
    // For an unknown id, the latest job of the active document is shown.
    EXPECT_THAT(view("unknown"), ElementsAre("fr Page 2"));
}

TEST_F(TranslationJobs, AJobEndsWithItsDocumentOrWhenItsIdIsUsedAgain)
{
    devhost::Document* document = open(PdfBuilder().pages(2));
    start("1-2");
    const Json::Value replaced = takeReply();
    start("2", true);
    // The job of this reply was replaced when its id was used again, so the reply must not write a
    // file.
    send(replaced);
    EXPECT_THAT(jobFiles(), SizeIs(1));

    const test::CallLog log(entries());
    engine->OnDocClose(document);
    EXPECT_THAT(log.calls(), testing::IsSupersetOf({"HostAppExEntry432", "HostEnhancerDocContextRelease"}));
    EXPECT_EQ(log.calls().at(0), "HostTextEnhancerRelease");
    // The order matters: the page is given back before the file that it belongs to, and the file
    // before its parser.
    EXPECT_THAT(log.calls("HostPdf"),
                ElementsAre("HostPdfPageDestroy", "HostPdfParserCloseFile", "HostPdfParserDestroy"));
    EXPECT_THAT(jobFiles(), IsEmpty());
    answer();

    start("1-2");
    editor().close(document); // The engine is not told.
    // The late reply makes the engine notice that the document is gone. It then removes the job's
    // files and reports no progress.
    answer();
    EXPECT_THAT(jobFiles(), IsEmpty());
    EXPECT_THAT(progress, IsEmpty());
}

TEST_F(TranslationJobs, NoJobPassesToTheNextDocumentThatItsHandleHolds)
{
    devhost::Document* document = open(PdfBuilder().pages(2), "first.pdf");
    start("1", true, "finished");
    answerAll();
    start("1-2", true);
    answer();

    // To the engine, the handle of a closed document that the host gave to the next one is a document that now goes
    // by another file.
    ASSERT_TRUE(document->saveAs(scratchPath("second.pdf")));
    answer();
    // One entry comes from the finished job and one from page 1 of the other. The answer for page
    // 2 adds none.
    EXPECT_THAT(progress, ElementsAre("1/0", "1/0"));
    EXPECT_THAT(view("finished"), ElementsAre("nothing is shown"));
    EXPECT_THAT(view(), ElementsAre("nothing is shown"));
    EXPECT_THAT(jobFiles(), IsEmpty());
}

} // namespace

namespace {

TEST_F(TranslationJobs, ViewKeepsOneTabOfTheResultWhateverBecameOfItsFile)
{
    open(PdfBuilder().pages(1));
    start("1");
    answerAll();
    EXPECT_THAT(view(), ElementsAre("Page 1", "fr Page 1"));

    // The editor opens a file that has changed since its tab was opened in a new tab.
    const QString path = resultPath();
    QFile result(path);
    // A minute ahead, so that the time differs from the one at which the tab was opened even on a
    // coarse clock.
    ASSERT_TRUE(result.open(QIODevice::ReadWrite)
                && result.setFileTime(QDateTime::currentDateTime().addSecs(60), QFile::FileModificationTime));
    result.close();
    EXPECT_THAT(view(), ElementsAre("Page 1", "fr Page 1"));
    // The source and one tab of the result: the new tab has taken the place of the old.
    ASSERT_THAT(editor().documents(), SizeIs(2));

    // Without a file to show in its place, the tab stays.
    devhost::Document* shown = editor().documents().back().get();
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_THAT(view(), ElementsAre("nothing is shown"));
    // The second case is a file that exists but cannot be opened as a PDF.
    ASSERT_TRUE(result.open(QIODevice::WriteOnly) && result.write("%PDF-1.7 and no more") > 0);
    result.close();
    EXPECT_THAT(view(), ElementsAre("nothing is shown"));
    EXPECT_TRUE(editor().isOpen(shown));
}

TEST_F(TranslationJobs, AViewWhileAResultOpensDoesNothing)
{
    open(PdfBuilder().pages(1));
    start("1");
    answerAll();
    int views = 0;
    QObject::connect(&editor(), &devhost::Editor::opened, [&] {
        // Asks for the same view from inside the opening. Only the first event does so, which
        // rules out endless recursion if the request were carried out.
        if (views++ == 0)
            engine->viewTranslation(job());
    });
    EXPECT_THAT(view(), ElementsAre("Page 1", "fr Page 1"));
    EXPECT_THAT(editor().documents(), SizeIs(2));
}

TEST_F(TranslationJobs, TheEventsOfAViewMayEndTheJobOrTheEngine)
{
    using Signal = void (devhost::Editor::*)(_t_ZK_Document*);
    // A view raises each of these events at a different moment, and the job or the engine may be
    // gone after any of them.
    for (const Signal signal : {&devhost::Editor::opened, &devhost::Editor::activated, &devhost::Editor::closed}) {
        for (const bool endsTheEngine : {false, true}) {
            devhost::Document* source = open(PdfBuilder().pages(2));
            start("1-2");
            engine->cancelTranslate(job());
            answer();
            view();
            engine->continueTranslate(job());
            answerAll();

            // The view closes the tab of the part, and opens one of the whole.
            const QMetaObject::Connection ending = QObject::connect(&editor(), signal, [&] {
                if (endsTheEngine)
                    engine.reset();
                else if (engine)
                    engine->OnDocClose(source);
            });
            engine->viewTranslation(job());
            QObject::disconnect(ending);
            // Whichever way it ended, the job has to take its files with it.
            EXPECT_THAT(jobFiles(), IsEmpty());

            for (const auto& document : std::vector(editor().documents()))
                editor().close(document.get());
            // The next round needs an engine again if this one destroyed it.
            if (!engine)
                engine.emplace(this);
        }
    }
}

} // namespace
