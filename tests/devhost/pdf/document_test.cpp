/*
 * Opens, reads, edits and saves whole PDF files through the Host functions and through Document
 * itself. Input comes from PdfBuilder, at times with its bytes altered by hand, and goes to a
 * numbered path in the scratch folder. Most tests hold the open document in an sdk handle that
 * releases it at the end of its scope. Results are checked twice where it matters: on the open
 * document, and on the saved file, which pdfProblems and pdfPageTexts take by path.
 */
#include "devhost/pdf/document.h"
#include "devhost/pdf/page.h"
#include "sdk/entries/document.h"
#include "sdk/entries/files.h"
#include "sdk/entries/pdf_objects.h"
#include "tests/devhost/pdf/pdf_test.h"
#include "tests/support/files.h"

#include <QRandomGenerator>

#include <thread>

using devhost::pdf::Document;
using devhost::pdf::OpenError;
using test::PdfBuilder;
using testing::ElementsAre;

namespace {

using PdfDocuments = PdfTest;

// Reads the whole file through the stream of the document's parser, so callers can compare what
// the open document sees with what is on disk.
QByteArray fileBytesOf(_t_ZPD_Document* pdf)
{
    _t_ZT_FileRead* file = HostPdfParserGetFileStream(HostPdfDocumentGetParser(pdf));
    QByteArray bytes(static_cast<int>(HostFileReadGetSize(file)), '\0');
    EXPECT_TRUE(HostFileReadReadBlock(file, bytes.data(), 0, static_cast<quint32>(bytes.size())));
    // A block that crosses the end is refused, not shortened: in a file of 100 bytes this asks for
    // 2 at offset 99, where one is left.
    EXPECT_FALSE(HostFileReadReadBlock(file, QByteArray(2, '\0').data(), HostFileReadGetSize(file) - 1, 2));
    return bytes;
}

TEST_F(PdfDocuments, WhatIsNoReadablePdfDoesNotOpen)
{
    test::writeFile(scratchPath("empty.pdf"), {});
    test::writeFile(scratchPath("text.pdf"), "Just some words");
    test::writeFile(scratchPath("header.pdf"), "%PDF-1.7\n1 0 obj\n<<>>\nendobj\n");
    PdfBuilder().pages(1).encrypt("secret").write(scratchPath("locked.pdf"));

    // The test writes no "missing.pdf", so that name covers a path with nothing behind it, beside
    // the files whose contents are unusable.
    for (const char* name : {"empty.pdf", "text.pdf", "header.pdf", "locked.pdf", "missing.pdf", "profile"}) {
        const sdk::PdfParser parser(HostPdfParserNew());
        EXPECT_NE(HostPdfParserOpen(parser, scratchPath(name).toStdWString().c_str(), 0), 0) << name;
        EXPECT_EQ(HostPdfParserGetDocument(parser), nullptr);
        EXPECT_EQ(HostPdfParserGetFileStream(parser), nullptr);
        // Closing is exercised after a failed open too, as callers may close without looking at
        // the result.
        HostPdfParserCloseFile(parser, 0);
    }
}

TEST_F(PdfDocuments, ParserOwnsTheDocumentThatItOpened)
{
    const sdk::PdfParser parser(HostPdfParserNew());
    ASSERT_EQ(HostPdfParserOpen(parser, PdfBuilder().pages(2).write(newPath()).toStdWString().c_str(), 0), 0);
    EXPECT_EQ(HostPdfDocumentGetParser(HostPdfParserGetDocument(parser)), parser.get());
    // Closing takes the document with it, so a document pointer fetched earlier must not be used
    // from here on.
    HostPdfParserCloseFile(parser, 0);
    EXPECT_EQ(HostPdfParserGetDocument(parser), nullptr);
}

// Damages one good file in 150 ways and runs reading, rendering, deleting and saving on each. The
// results of the single calls are ignored on purpose: what counts is that the run ends, that
// nothing reaches stderr, and that enough text still comes out.
TEST_F(PdfDocuments, DamagedFilesAreReadQuietlyAsFarAsTheyGo)
{
    const QByteArray sound = PdfBuilder().pages(2, 2).text("Привет", {72, 72}).picture({0, 0, 50, 50}).bytes();
    const QString path = newPath();
    // The fixed seed makes each run damage the same bytes, so a failing round can be repeated.
    QRandomGenerator random(7);
    int readable = 0;

    testing::internal::CaptureStderr();
    for (int round = 0; round < 150; ++round) {
        // Rounds 0, 3, 6 and so on, 50 of the 150, also cut the file short. The + 1 keeps at least
        // one byte, without which the bounded() call below would have an empty range to pick from.
        QByteArray damaged = round % 3 ? sound : sound.left(random.bounded(sound.size()) + 1);
        for (int i = 0; i < 8; ++i)
            damaged[random.bounded(damaged.size())] = static_cast<char>(random.bounded(256));
        test::writeFile(path, damaged);

        // Nothing checks whether the open succeeded, so the calls below also run on a null
        // document in rounds where the damage was too great.
        const sdk::PdfDocument pdf = open(path);
        for (int index = 0; index < HostPdfDocumentGetPageCount(pdf); ++index) {
            readable += !textOf(pdf, index).empty();
            loadPage(pdf, index).get()->render(0.1);
        }
        HostPdfDocumentDeletePage(pdf, 0);
        // Saves over the file that the document was opened from; the next round writes that path
        // afresh, after this document has been released.
        HostPdfDocumentSaveAs(pdf, path.toStdWString().c_str(), 0, 0);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Counts pages with text, not rounds. Without this floor the test would also pass if no
    // damaged file opened at all.
    EXPECT_GT(readable, 50);
}

TEST_F(PdfDocuments, PageTreeThatHoldsItselfEnds)
{
    const QString path = newPath();
    // The first added entry is the page tree itself, the second an object that the file lacks. The
    // 13 added bytes also shift what follows them, so the offsets recorded for later objects no
    // longer fit.
    test::writeFile(path, PdfBuilder().pages(2).bytes().replace("/Kids [", "/Kids [2 0 R 99 0 R "));
    const sdk::PdfDocument pdf = open(path);
    // Neither added entry counts as a page, and the real ones keep their indexes: index 1 is still
    // "Page 2".
    EXPECT_EQ(HostPdfDocumentGetPageCount(pdf), 2);
    EXPECT_EQ(textOf(pdf, 1), L"Page 2\n");
}

TEST_F(PdfDocuments, PermissionsBindTheUserButNotTheOwner)
{
    const QString path = PdfBuilder().pages(1).encrypt("secret", sdk::kPermissionCopy).write(newPath());
    OpenError error = OpenError::None;
    EXPECT_EQ(Document::open(path, "wrong", &error), nullptr);
    EXPECT_EQ(error, OpenError::WrongPassword);

    const quint32 asked = sdk::kPermissionCopy | sdk::kPermissionPrint;
    // The permission given to encrypt() is the one withheld: of copy and print, the user password
    // leaves print alone, while the owner password below gives both.
    EXPECT_EQ(Document::open(path, "secret")->permissions() & asked, sdk::kPermissionPrint);
    EXPECT_EQ(Document::open(path, "owner")->permissions() & asked, asked);
}

TEST_F(PdfDocuments, PreparedCopyNeedsNoPasswordWhileTheDocumentKeepsIts)
{
    const QString path = PdfBuilder().pages(1).encrypt("secret").write(newPath());
    const sdk::PdfDocument pdf = open(path, "secret");

    const QString copy = newPath();
    const sdk::PdfSaver saver(HostPdfSaverNew(pdf));
    // After this call the saver's copy opens without a password, as the two checks on the copy
    // show. It has to come before the save.
    HostPdfSaverEntry7(saver);
    ASSERT_TRUE(HostPdfSaverSave(saver, copy.toStdWString().c_str(), sdk::kSaveCopy));
    EXPECT_EQ(test::pdfProblems(copy), "");
    EXPECT_THAT(test::pdfPageTexts(copy), ElementsAre("Page 1"));

    // The document's own save must still encrypt, even though a copy without a password was just
    // made from it. Hence the open without a password has to fail and "secret" has to work.
    ASSERT_TRUE(pdf.get()->save(path));
    EXPECT_EQ(open(path).get(), nullptr);
    EXPECT_EQ(test::pdfProblems(path, "secret"), "");
    EXPECT_THAT(test::pdfPageTexts(path, "secret"), ElementsAre("Page 1"));
}

TEST_F(PdfDocuments, SavingOverTheOpenFileLosesNothing)
{
    const QString path = PdfBuilder().pages(40, 20).write(newPath());
    const sdk::PdfDocument pdf = open(path);
    EXPECT_EQ(fileBytesOf(pdf), test::readFile(path));

    // Two rounds, because the second save starts from a file that the first one has already
    // replaced under the open document.
    for (const int left : {39, 38}) {
        HostPdfDocumentDeletePage(pdf, 0);
        ASSERT_TRUE(pdf.get()->save(path));
        EXPECT_EQ(test::pdfProblems(path), "");
        EXPECT_EQ(test::pdfPageTexts(path).size(), left);
        // After the save the stream has to show the new file, not the one that was opened; text
        // read from the old offsets would be wrong or missing.
        EXPECT_EQ(fileBytesOf(pdf), test::readFile(path));
        // The last page moves down by one with each deletion, to index 38 and then 37, but stays
        // "Page 40".
        EXPECT_THAT(textOf(pdf, left - 1), testing::StartsWith(L"Page 40\n"));
    }
    EXPECT_FALSE(pdf.get()->save(scratchPath("no such folder/copy.pdf")));
}

TEST_F(PdfDocuments, ImportedPagesOutliveTheirSource)
{
    const sdk::PdfDocument pdf = open(PdfBuilder().pages(3));
    sdk::PdfDocument source = open(PdfBuilder().page({"Один"}).rotate(90).page({"Two"}).pageEntries(
        "/Annots [<</Subtype/Text/Rect [0 0 9 9]/P 2 0 R>> <</Subtype/Link/Rect [0 0 9 9]/Dest [2 0 R /Fit]>>]"));
    // Three pages allow insertion at 0 to 3, so 4 is refused. In the next line page 2 does not
    // exist in a source of two pages, and the whole list fails: page 0 is not imported either, as
    // the final order shows.
    EXPECT_FALSE(HostPdfDocumentImportPages(pdf, 4, source, 0));
    EXPECT_FALSE(pdf.get()->importPages(0, *source, {0, 2}));
    ASSERT_TRUE(HostPdfDocumentImportPages(pdf, 1, source, 0));
    // The source goes before the imported pages are saved or looked at, so whatever they need must
    // be in the target by now.
    source.reset();
    // The document now holds five pages, so -1 and 5 lie outside it and change nothing, while 3
    // removes "Page 2".
    for (const int index : {-1, 5, 3})
        HostPdfDocumentDeletePage(pdf, index);

    EXPECT_THAT(test::pdfPageTexts(saved(pdf)), ElementsAre("Page 1", "Один", "Two", "Page 3"));
    EXPECT_EQ(HostPdfDictGetInteger(HostPdfDocumentGetPage(pdf, 1), "Rotate"), 90);
    EXPECT_EQ(HostPdfArrayGetCount(HostPdfDictGetArray(HostPdfDocumentGetPage(pdf, 2), "Annots")), 1);
    EXPECT_EQ(HostPdfDocumentGetPage(pdf, 4), nullptr);
}

TEST_F(PdfDocuments, PagesKeepWhatTheyInheritedAndImportedOnesInheritNothing)
{
    const QString path = newPath();
    // Puts the rotation on the page tree, from which the page takes it, since the page has none of
    // its own.
    test::writeFile(path, PdfBuilder().pages(1).bytes().replace("/Kids", "/Rotate 90/Kids"));
    const sdk::PdfDocument pdf = open(path);
    ASSERT_TRUE(HostPdfDocumentImportPages(pdf, 1, open(PdfBuilder().pages(1)), 0));
    // A page of 612 by 792 turned by 90 degrees is 792 wide. The imported page comes to stand
    // under the same tree and yet must stay 612 wide.
    EXPECT_EQ(HostPdfPageGetWidth(loadPage(pdf, 0)), 792);
    EXPECT_EQ(HostPdfPageGetWidth(loadPage(pdf, 1)), 612);
}

TEST_F(PdfDocuments, EditsSuitFilesThatWereRevisedOrPacked)
{
    const QString plain = PdfBuilder().pages(2).write(newPath());
    const QString packed = newPath();
    test::runQpdf({"--object-streams=generate", plain, packed});

    // The last page is object 9, which gets another generation here.
    QByteArray bytes = test::readFile(plain).replace("9 0 R", "9 3 R").replace("9 0 obj", "9 3 obj");
    const QString revised = newPath();
    // Sets the generation in the last entry in use of the cross-reference table, to match the
    // renamed object 9. Each replacement is as long as what it replaces, so the recorded offsets
    // stay right.
    test::writeFile(revised, bytes.replace(bytes.lastIndexOf("00000 n"), 5, "00003"));
    ASSERT_EQ(test::pdfProblems(revised), "");

    for (const QString& path : {packed, revised}) {
        const sdk::PdfDocument pdf = open(path);
        // Saving once before the edit checks that a save leaves the document fit for further
        // changes and another save.
        saved(pdf);
        HostPdfDocumentDeletePage(pdf, 0);
        EXPECT_THAT(test::pdfPageTexts(saved(pdf)), ElementsAre("Page 2"));
    }
}

TEST_F(PdfDocuments, ThreadsWorkOnDocumentsOfTheirOwn)
{
    const QString path = PdfBuilder().pages(20, 5).picture({0, 0, 50, 50}).write(newPath());
    constexpr int kThreads = 4;
    std::vector<std::thread> workers;
    workers.reserve(kThreads);
    for (int i = 0; i < kThreads; ++i) {
        // newPath() runs here, on the starting thread, because it raises a counter that has no
        // lock. The path is shared by reference, which holds since all workers are joined before
        // it goes out of scope.
        workers.emplace_back([&path, copy = newPath()] {
            const sdk::PdfDocument pdf = open(path);
            for (int index = 0; index < 20; ++index)
                EXPECT_THAT(textOf(pdf, index), testing::StartsWith(L"Page " + std::to_wstring(index + 1) + L'\n'));
            EXPECT_FALSE(loadPage(pdf, 19).get()->render(0.5).isNull());
            HostPdfDictSetElement(HostPdfDocumentGetRoot(pdf), "Extra", HostPdfDictNew(), pdf);
            EXPECT_TRUE(pdf.get()->save(copy));
        });
    }
    for (std::thread& worker : workers)
        worker.join();
}

} // namespace
