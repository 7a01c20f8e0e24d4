/*
 * Checks what start() returns and leaves behind when a translation may not begin, and that a
 * changed document is saved first. A range without pages gives 1001, trouble around saving or
 * reopening the document 1002, and a failed copy 1100. Host entries are replaced to force the
 * failures, while jobFiles(), batches and view() show whether anything of a job came about. The
 * save prompt is answered by a fixture that can also run code while the question is open.
 */
#include "sdk/entries/app.h"
#include "sdk/entries/document.h"
#include "sdk/entries/message_box.h"
#include "sdk/entries/pdf_document.h"
#include "tests/features/translation/fixture.h"
#include "tests/support/call_log.h"
#include "tests/support/enciphered_files.h"
#include "tests/support/files.h"

namespace {

using sdk::MessageAnswer;
using test::PdfBuilder;
using testing::ElementsAre;
using testing::IsEmpty;

using TranslationStart = TranslationTest;

TEST_F(TranslationStart, WithoutADocumentOrPagesNothingIsSent)
{
    // Without a document the call returns 0, just as a successful start does, so the empty list of
    // job files is what proves that nothing began.
    EXPECT_EQ(start("1"), 0);
    EXPECT_THAT(jobFiles(), IsEmpty());

    open(PdfBuilder().pages(2));
    // The document has two pages: "7-9" lies past its end, "0" before its first page, and "" names
    // none.
    for (const char* range : {"", "7-9", "0"})
        EXPECT_EQ(start(range), 1001) << range;
    EXPECT_THAT(batches, IsEmpty());
    EXPECT_THAT(progress, IsEmpty());
    EXPECT_THAT(view(), ElementsAre("nothing is shown"));
    engine->cancelTranslate(job());
    EXPECT_THAT(view(), IsEmpty());
}

TEST_F(TranslationStart, WithoutAFolderTheUsersFileIsLeftAlone)
{
    const QString path = open(PdfBuilder().pages(2))->path();
    const QByteArray before = test::readFile(path);
    // A plain file under the folder's name keeps the folder from being created.
    test::writeFile(facts().temporaryFolder + "/AIAssistant", "a file in the folder's place");
    const QString workingFolder = QDir::currentPath();
    // The current directory belongs to the whole process, so it is put back at the end for the
    // tests that follow.
    ASSERT_TRUE(QDir::setCurrent(scratchPath("")));

    EXPECT_EQ(start("1"), 1100);
    EXPECT_EQ(test::readFile(path), before);
    QDir::setCurrent(workingFolder);
}

TEST_F(TranslationStart, ACopyThatFailsStartsNoJob)
{
    open(PdfBuilder().pages(1));
    int savesLeft = 0;
    const auto save = entries().replace<HostPdfSaverSave>(nullptr);
    // Lets the first savesLeft saves through and fails the next. With 1, the working copy is saved
    // and the source copy fails; with 2, both are saved and the parser's answer is what stops the
    // start. The counter drops below zero, so it is set anew before each start.
    entries().replace<HostPdfSaverSave>([&](auto... arguments) { return savesLeft-- > 0 && save(arguments...); });
    EXPECT_EQ(start("1"), 1100) << "The working copy";
    savesLeft = 1;
    EXPECT_EQ(start("1"), 1100) << "The source copy";
    savesLeft = 2;
    entries().answer<HostPdfParserOpen>(1);
    EXPECT_EQ(start("1"), 1100) << "Opening the working copy";
    EXPECT_THAT(jobFiles(), IsEmpty());

    engine->continueTranslate(job());
    EXPECT_THAT(batches, IsEmpty());
}

/// The document has unsaved changes, so the user is asked.
class TranslationSavePrompt : public TranslationTest
{
protected:
    TranslationSavePrompt()
    {
        m_document->setModified();
        // The answer and the callback are read when the question comes, so a test may set them
        // after construction.
        entries().replace<HostMessageBoxShow>([this](const wchar_t* text, auto...) {
            m_question = QString::fromWCharArray(text);
            m_whileAsking();
            return m_answer;
        });
    }

    // The "%s" in the name would show if the name were ever used as a format.
    devhost::Document* m_document = open(PdfBuilder().pages(1), "Отчёт 100%s.pdf");
    MessageAnswer m_answer = MessageAnswer::Ok;
    std::function<void()> m_whileAsking = [] {};
    QString m_question;
};

TEST_F(TranslationSavePrompt, OnlyASavedDocumentIsTranslated)
{
    m_answer = MessageAnswer::Cancel;
    EXPECT_EQ(start("1"), 1002);
    EXPECT_TRUE(m_question.contains("“Отчёт 100%s.pdf”")) << m_question.toStdString();

    m_answer = MessageAnswer::Ok;
    // The user agrees but the host fails to save, which has to end like a refusal.
    const auto save = entries().replace<HostDocumentSave>([](auto...) { return false; });
    EXPECT_EQ(start("1"), 1002);
    EXPECT_THAT(jobFiles(), IsEmpty());

    entries().replace<HostDocumentSave>(save);
    EXPECT_EQ(start("1"), 0);
    EXPECT_FALSE(m_document->isModified());
}

TEST_F(TranslationSavePrompt, AStringTableCannotMakeItReadFurtherArguments)
{
    facts().appFolder = scratchPath("app");
    test::writeEncipheredFile(scratchPath("app/Resources/lang/en-US/Globalwnd_strings_en-US.xml.zq"),
                              R"(<S language="en-US"><StringTable><string id="IDS_NEEDSAVE_MSG">)"
                              "%ls: 100% sure? %s%s%n</string></StringTable></S>");
    CAiAsstAui::InitAui();
    EXPECT_EQ(start("1"), 0);
    // Just the leading %ls takes an argument, the document's name; the later specifiers, and the
    // one inside the name, stay as text.
    EXPECT_EQ(m_question, "Отчёт 100%s.pdf: 100% sure? %s%s%n");
}

TEST_F(TranslationSavePrompt, TheJobBelongsToTheReopenedDocument)
{
    entries().answer<HostDocumentEntry54>(true);
    {
        const test::CallLog log(entries());
        ASSERT_EQ(start("1"), 0);
        // The match is exact and ordered: the document is saved before it is closed, and closed
        // before it is opened again.
        EXPECT_THAT(log.calls("HostDocument"),
                    ElementsAre("HostDocumentGetFilePath", "HostDocumentIsModified", "HostDocumentEntry54",
                                "HostDocumentEntry166", "HostDocumentSave", "HostDocumentEntry166",
                                "HostDocumentGetFilePath", "HostDocumentClose", "HostDocumentOpenWithParams",
                                "HostDocumentGetPdfDoc", "HostDocumentGetFilePath", "HostDocumentGetFilePath"));
    }
    answerAll();
    EXPECT_THAT(result(), ElementsAre("Page 1", "fr Page 1"));

    // The first job closed m_document, so the reopened document is fetched from the editor.
    editor().activeDocument()->setModified();
    entries().ignore<HostDocumentOpenWithParams>();
    EXPECT_EQ(start("1"), 1002);
}

TEST_F(TranslationSavePrompt, TheDocumentMayCloseWhileTheUserIsAsked)
{
    // After the prompt, start() may no longer rely on the document it asked about.
    m_whileAsking = [this] { editor().close(m_document); };
    EXPECT_EQ(start("1"), 1002);
}

TEST_F(TranslationSavePrompt, TheEngineMayGoWhileTheUserIsAsked)
{
    m_whileAsking = [this] { engine.reset(); };
    EXPECT_EQ(start("1"), 1002);
    EXPECT_THAT(jobFiles(), IsEmpty());
}

} // namespace
