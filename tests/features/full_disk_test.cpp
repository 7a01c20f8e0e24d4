// The web engine would not survive the limit that stands for a full disk, so these call the bridge's handlers directly.

#include "common/localised_texts.h"
#include "document/chat/manager.h"
#include "document/notes.h"
#include "document/remembered_selections.h"
#include "features/commands/smart_commands.h"
#include "tests/features/translation/fixture.h"
#include "tests/support/chat_workers.h"
#include "tests/support/files.h"
#include "tests/support/user.h"

#include <sys/resource.h>

#include <csignal>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// While it exists, no file can grow beyond a size. File modes would not do: they refuse root nothing.
class DiskLimit
{
public:
    explicit DiskLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Lowers the soft limit alone. The hard limit stays, because a process without privileges
        // could not raise it again afterwards.
        const rlimit limit{bytes, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~DiskLimit()
    {
        // The limit goes first. In the other order, a write in between could raise the signal with
        // its former handling in force.
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }

    Q_DISABLE_COPY_MOVE(DiskLimit)

private:
    rlimit m_before{};
    // As a member initialiser this runs before the constructor's body sets the limit. By default
    // SIGXFSZ ends the process; ignored, it lets the write fail with an error that the code under
    // test can handle.
    sighandler_t m_handler = std::signal(SIGXFSZ, SIG_IGN);
};

/// The parameter is how much of a file still fits: nothing, or its beginning.
class FullDisk : public TranslationTest, public testing::WithParamInterface<rlim_t>
{
protected:
    FullDisk()
    {
        test::openWindow(desktop());
        // A folder of its own, so that the test's other scratch files do not show up when its
        // contents are checked.
        QDir().mkpath(scratchPath("files"));
        document = open(test::PdfBuilder().pages(2), "files/test.pdf");
        m_source = test::readFile(document->path());
    }

    template<typename Action>
    static auto onFullDisk(Action action)
    {
        // Lasts until the action has returned its result. The expectations run without the limit,
        // and may write files themselves.
        const DiskLimit limit(GetParam());
        return action();
    }

    void expectUsersFolderUntouched()
    {
        // Hidden files are included, so that a leftover whose name starts with a dot is noticed
        // too.
        EXPECT_THAT(QDir(scratchPath("files")).entryList(QDir::Files | QDir::Hidden), ElementsAre("test.pdf"));
        EXPECT_TRUE(test::readFile(document->path()) == m_source);
    }

    devhost::Document* document = nullptr;

private:
    QByteArray m_source;
};

TEST_P(FullDisk, StartsNoTranslation)
{
    EXPECT_EQ(onFullDisk([this] { return start("1-2"); }), CAsstTranslate::kNoWorkingCopy);
    EXPECT_THAT(batches, IsEmpty());
    EXPECT_THAT(test::temporaryFiles(*this), IsEmpty());
    expectUsersFolderUntouched();
}

TEST_P(FullDisk, FailsTheResultOfATranslation)
{
    for (const bool translationOnly : {false, true}) {
        ASSERT_EQ(start("1-2", translationOnly), CAsstTranslate::kStarted);
        // The job was started with room to spare, so its working copy exists and the limit hits
        // only what the replies cause to be written.
        onFullDisk([this] { answerAll(); });
        // Both pages are done, with one error counted for the result that could not be written.
        EXPECT_EQ(progress.back(), "2/1");
        EXPECT_THAT(view(), ElementsAre("nothing is shown"));
    }
    expectUsersFolderUntouched();
}

TEST_P(FullDisk, CostsACancelledTranslationNoneOfItsPages)
{
    ASSERT_EQ(start("1-2", true), CAsstTranslate::kStarted);
    engine->cancelTranslate(job());
    // Answers the page that was under way when the job was cancelled. Page 2 is never sent.
    answer();
    onFullDisk([this] { engine->viewTranslation(job()); });
    EXPECT_EQ(progress.back(), "1/1");
    EXPECT_EQ(editor().activeDocument(), document);

    // With room again, the page that was translated before is shown without being sent once more.
    EXPECT_THAT(view(), ElementsAre("fr Page 1"));
}

TEST_P(FullDisk, StartsNoChat)
{
    CAsstChatDocMgr chats;
    const std::wstring request = LR"({"id":")" + document->path().toStdWString() + LR"("})";
    EXPECT_FALSE(onFullDisk([&] { return chats.ChatWithDoc(nullptr, request.c_str(), L"callback"); }));
    EXPECT_THAT(test::temporaryFiles(*this), IsEmpty());
    expectUsersFolderUntouched();

    // The same request works without the limit, so it was the limit that made it fail.
    EXPECT_TRUE(chats.ChatWithDoc(nullptr, request.c_str(), L"callback"));
}

TEST_P(FullDisk, LeavesANoteUnsavedButKeepsIt)
{
    ASSERT_TRUE(addAnswerAsNote(RememberedSelections(), {}, "Worth keeping", {}));
    // Has to exist before save() is called, since it answers the message that the failure brings
    // up.
    const test::MessageAnswerer user(QMessageBox::Ok);
    EXPECT_FALSE(onFullDisk([this] { return desktop().currentWindow().save(*document); }));
    EXPECT_EQ(user.texts().size(), 1U);
    // Starting a translation saves a modified document first, so the unsaved note stops it here.
    EXPECT_EQ(onFullDisk([this] { return start("1"); }), CAsstTranslate::kNotSaved);
    EXPECT_TRUE(document->isModified());
    expectUsersFolderUntouched();

    ASSERT_TRUE(document->save());
    EXPECT_EQ(test::pdfProblems(document->path()), "");
    EXPECT_THAT(test::runQpdf({"--json", document->path()}).toStdString(), HasSubstr("Worth keeping"));
}

TEST_P(FullDisk, ExtractsNoPages)
{
    CAsstSmartCmd commands;
    commands.InitSmartCmdFun();
    const QString request = R"({"list":[{"function":"extract-page","args":{"PageIndexes":"all","ZQFolder":"%1"}}]})";
    const auto extract = [&] { return commands.ExecuteCmd(request.arg(scratchPath("files")).toStdString()); };
    EXPECT_THAT(onFullDisk(extract), HasSubstr("could not be carried out"));
    expectUsersFolderUntouched();

    // Also shows that the failed attempt left no test_extracted.pdf, as an extraction does not
    // overwrite a file.
    extract();
    EXPECT_THAT(test::pdfPageTexts(scratchPath("files/test_extracted.pdf")), ElementsAre("Page 1", "Page 2"));
}

// With 0 the first byte is refused already. With 300 a file is begun and then breaks off, so there
// is a partial file to clear away.
INSTANTIATE_TEST_SUITE_P(Room, FullDisk, testing::Values(0, 300));

/// A document of a short page and a long one, whose extracts a disk with room for the short one's file takes in part.
class PartlyFullDisk : public test::HostTest
{
protected:
    PartlyFullDisk()
    {
        CAiAsstAui::InitAui();
        test::openWindow(desktop());
        QStringList lines; // Numbers that differ, so that the long page's file stays the longer one when compressed.
        // The lines are multiples of 7919 in base 36: "0", "63z", "c7y" and so on, with little
        // repetition for compression to use.
        for (int line = 0; line < kLongPage; ++line)
            lines << QString::number(line * kSpread, kBase);
        open(test::PdfBuilder().page({"Short"}).page(lines));
        commands.InitSmartCmdFun();
    }

    std::string extract(const QString& pages, const QString& folder)
    {
        QDir().mkpath(scratchPath(folder));
        const QString request = R"({"list":[{"function":"extract-page","args":{"PageIndexes":"%1","Option":"modeEach",
            "ZQFolder":"%2"}}]})";
        return commands.ExecuteCmd(request.arg(pages, scratchPath(folder)).toStdString());
    }

    static constexpr int kLongPage = 40;
    static constexpr int kSpread = 7919;
    static constexpr int kBase = 36;
    CAsstSmartCmd commands;
};

TEST_F(PartlyFullDisk, TakesBackTheFilesOfAnExtractionThatStopsPartWay)
{
    // These two extractions only measure the files. They get folders of their own, so that "out"
    // is empty for the real one.
    extract("1", "short");
    extract("2", "long");
    const qint64 shortFile = QFileInfo(scratchPath("short/test_1.pdf")).size();
    // The limit lies 100 bytes above the short file. The long one has to exceed it, or the
    // extraction would not stop part way and the test would prove nothing.
    ASSERT_LT(shortFile + 100, QFileInfo(scratchPath("long/test_2.pdf")).size());

    {
        const DiskLimit limit(static_cast<rlim_t>(shortFile + 100));
        EXPECT_THAT(extract("1-2", "out"), HasSubstr("could not be carried out"));
    }
    // The file of page 1 fitted and was complete, yet it has to go along with the broken one.
    EXPECT_THAT(QDir(scratchPath("out")).entryList(QDir::Files | QDir::Hidden), IsEmpty());

    extract("1-2", "out");
    EXPECT_THAT(QDir(scratchPath("out")).entryList(QDir::Files), ElementsAre("test_1.pdf", "test_2.pdf"));
}

} // namespace
