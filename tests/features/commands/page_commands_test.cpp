// Page commands on real files, and the paths that they take.

#include "tests/features/commands/fixture.h"
#include "tests/support/file_dialogs.h"
#include "tests/support/files.h"
#include "tests/support/pdf_tools.h"

#include <QDir>

namespace {

using testing::ElementsAre;

/// A document of the pages 1 to 4 is active. "other.pdf" has the pages A and B, and the folder "out" is empty.
class PageCommands : public SmartCommandTest
{
protected:
    PageCommands()
    {
        test::PdfBuilder().page({"A"}).page({"B"}).write(scratchPath("other.pdf"));
        QDir().mkpath(scratchPath("out"));
        reopen();
    }

    // Gives a test four fresh, unmodified pages. With 0 the document is plain; another value
    // encrypts it and withholds those permissions.
    void reopen(quint32 denied = 0)
    {
        // In the call from the constructor, document is still null. Later it has to be null or an
        // open document, never one that something else has closed.
        editor().close(document);
        test::PdfBuilder pdf;
        pdf.page({"1"}).page({"2"}).page({"3"}).page({"4"});
        document = open(denied ? pdf.encrypt("", denied) : pdf);
    }

    /// "~" stands for the scratch folder.
    std::string withPaths(QString args) { return args.replace("~/", scratchPath("") + '/').toStdString(); }

    /// The texts of a file's pages, which has to be sound.
    QString pagesOf(const QString& name)
    {
        EXPECT_EQ(test::pdfProblems(scratchPath(name)), "");
        return test::pdfPageTexts(scratchPath(name)).join(',');
    }

    QString pages()
    {
        // Goes through pdf() and not the document's own save(), because tests call this first and
        // then still expect isModified() to be true.
        EXPECT_TRUE(document->pdf()->save(scratchPath("saved.pdf")));
        return pagesOf("saved.pdf");
    }

    // QDir sorts by name unless told otherwise, which gives the fixed order that ElementsAre
    // needs.
    QStringList extracted() { return QDir(scratchPath("out")).entryList(QDir::Files); }

    devhost::Document* document = nullptr;
};

TEST_F(PageCommands, ChangeTheOpenDocument)
{
    // Expected are the page texts, joined by commas; a blank page is an empty text, so ",1,2,3,4"
    // starts with one. In "1, 3-4,3" the space is accepted and the second 3 has no effect, which
    // leaves page 2. Without an Option the pages of a file go in after the given page, and without
    // DestPageIndexes a replacement takes the whole file.
    const char* cases[][3] = {
        {"delete-page", R"({"PageIndexes":"1, 3-4,3"})", "2"},
        {"insert-page-with-blank", R"({"PageIndex":1,"Option":"before"})", ",1,2,3,4"},
        {"insert-page-with-blank", R"({"PageIndex":3,"Option":"after"})", "1,2,3,,4"},
        {"insert-page-from-file", R"({"PageIndex":4,"DIText":"~/other.pdf"})", "1,2,3,4,A,B"},
        {"insert-page-from-file", R"({"PageIndex":2,"Option":"before","PageRange":"2","DIText":"~/other.pdf"})",
         "1,B,2,3,4"},
        {"replace-page", R"({"From":2,"To":3,"DestPageIndexes":"1","DIText":"~/other.pdf"})", "1,A,4"},
        {"replace-page", R"({"From":1,"To":4,"DIText":"~/other.pdf"})", "A,B"},
    };
    for (const auto& [keyword, args, expected] : cases) {
        SCOPED_TRACE(args);
        reopen();
        EXPECT_EQ(run(keyword, withPaths(args)), kDone);
        EXPECT_EQ(pages(), expected);
        // Four commas in ",1,2,3,4" stand for five pages.
        EXPECT_EQ(document->pageCount(), QString(expected).count(',') + 1);
        EXPECT_TRUE(document->isModified());
    }
}

TEST_F(PageCommands, RotationsAddUpInEitherDirection)
{
    // Page 2 is named twice but turned once: a quarter turn left here and one right below bring it
    // back to 0. Turned left twice, it would end at -1.
    EXPECT_EQ(run("rotate-pages", R"({"PageRange":"1-2,2","Direction":"counterclockwise"})"), kDone);
    EXPECT_EQ(run("rotate-pages", R"({"PageRange":"2-3","Direction":"clockwise"})"), kDone);
    // This element of the matrix is 1 for a quarter turn clockwise, -1 for one counterclockwise
    // and 0 for an upright page.
    const auto rightwards = [this](int index) { return document->page(index)->pdfPage()->toView().m12(); };
    EXPECT_THAT((std::vector{rightwards(0), rightwards(1), rightwards(2), rightwards(3)}), ElementsAre(-1, 0, 1, 0));
    EXPECT_TRUE(document->isModified());
}

TEST_F(PageCommands, ExtractionWritesNewFilesAndOverwritesNone)
{
    const auto extract = [this](const QString& pages, const QString& mode) {
        const QString args = R"({"PageIndexes":"%1","Option":"%2","ZQFolder":"~/out"})";
        return run("extract-page", withPaths(args.arg(pages, mode)));
    };
    // The three modes differ in how they divide the pages. modeOne puts "4,1" into a single file
    // in that order, modeSplit makes one file for each part of "1-2,4", and modeEach makes one for
    // each page.
    EXPECT_EQ(extract("4,1", "modeOne"), kDone);
    EXPECT_EQ(extract("1-2,4", "modeSplit"), kDone);
    // The failure must leave nothing behind: the list of files further down has no test_1.pdf,
    // although page 1 comes before the page that is in the way.
    EXPECT_EQ(extract("all", "modeEach"), kFailed) << "The file of page 4 is there already";
    // A link in the way stays, even one that leads nowhere.
    ASSERT_TRUE(QFile::link(scratchPath("nowhere.pdf"), scratchPath("out/test_3.pdf")));
    // QFileInfo::exists() follows links and is false for one without a target, so such a check
    // alone would not notice this link. Writing through it would create nowhere.pdf.
    EXPECT_EQ(extract("2-3", "modeEach"), kFailed);
    EXPECT_TRUE(QFileInfo(scratchPath("out/test_3.pdf")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(scratchPath("nowhere.pdf")));
    ASSERT_TRUE(QFile::remove(scratchPath("out/test_3.pdf")));
    // Succeeds just because the failed attempt left no test_2.pdf, which would now be in the way
    // itself.
    EXPECT_EQ(extract("2-3", "modeEach"), kDone);

    EXPECT_THAT(extracted(),
                ElementsAre("test_1-2.pdf", "test_2.pdf", "test_3.pdf", "test_4.pdf", "test_extracted.pdf"));
    EXPECT_EQ(pagesOf("out/test_extracted.pdf"), "4,1");
    EXPECT_EQ(pagesOf("out/test_1-2.pdf"), "1,2");
    EXPECT_EQ(pagesOf("out/test_3.pdf"), "3");
    EXPECT_FALSE(document->isModified());
}

TEST_F(PageCommands, WhatCannotBeDoneChangesNothing)
{
    test::writeFile(scratchPath("notes.txt"), "No PDF");
    // Copying is withheld from this file, so its page may not be inserted elsewhere.
    test::PdfBuilder().pages(1).encrypt("", sdk::kPermissionCopy).write(scratchPath("locked.pdf"));
    // Two kinds of refusal. Arguments that name impossible pages, have the wrong type or lead to
    // an unusable file give the general failure text, and one bad page spoils the whole command:
    // "1,5" does not delete page 1. A missing file gives reason 5, even for delete-page, which
    // needs none, and a missing folder gives reason 6. A folder path that exists but is a file
    // counts as a failure, while a bare name counts as missing.
    const char* cases[][3] = {
        {"delete-page", R"({"PageIndexes":"all"})", kFailed},
        {"delete-page", R"({"PageIndexes":"1,5"})", kFailed},
        {"delete-page", R"({"PageIndexes":[1]})", kFailed},
        {"rotate-pages", R"({"PageRange":"3-2"})", kFailed},
        {"rotate-pages", R"({"PageRange":"1-2-3"})", kFailed},
        {"insert-page-with-blank", R"({"PageIndex":0})", kFailed},
        {"insert-page-from-file", R"({"PageIndex":1,"DIText":"~/notes.txt"})", kFailed},
        {"insert-page-from-file", R"({"PageIndex":1,"DIText":"~/locked.pdf"})", kFailed},
        {"replace-page", R"({"From":1,"To":5,"DIText":"~/other.pdf"})", kFailed},
        {"replace-page", R"({"From":1,"To":1,"DestPageIndexes":"3","DIText":"~/other.pdf"})", kFailed},
        {"extract-page", R"({"PageIndexes":"1","ZQFolder":"~/other.pdf"})", kFailed},
        {"delete-page", R"({"PageIndexes":"1\u00002"})", kFailed}, // Not page 1, where the wizard's text ends.
        {"delete-page", R"({"PageIndexes":"1","Option\u0000":"all"})", kFailed},

        {"insert-page-from-file", R"({"PageIndex":1})", "reason 5"},
        {"replace-page", R"({"DIText":7})", "reason 5"},
        {"replace-page", R"({"DIText":""})", "reason 5"},
        {"delete-page", R"({"PageIndexes":"1","DIText":"~/missing.pdf"})", "reason 5"},
        {"extract-page", R"({"PageIndexes":"1"})", "reason 6"},
        {"extract-page", R"({"PageIndexes":"1","ZQFolder":"test.pdf"})", "reason 6"},
    };
    for (const auto& [keyword, args, expected] : cases)
        EXPECT_EQ(run(keyword, withPaths(args)), expected) << args;
    EXPECT_FALSE(document->isModified());
    EXPECT_EQ(pages(), "1,2,3,4");

    reopen(sdk::kPermissionAssemble | sdk::kPermissionCopy);
    // One set of arguments goes to six commands. The file and the folder in it exist, so neither
    // reason 5 nor reason 6 can be the answer.
    const std::string args =
        withPaths(R"({"PageIndexes":"1","PageIndex":1,"From":1,"To":1,"DIText":"~/other.pdf","ZQFolder":"~/out"})");
    for (const char* keyword : {"delete-page", "extract-page", "replace-page", "rotate-pages", "insert-page-with-blank",
                                "insert-page-from-file"})
        EXPECT_EQ(run(keyword, args), kFailed) << keyword;
    EXPECT_FALSE(document->isModified());
    EXPECT_THAT(extracted(), testing::IsEmpty());

    editor().close(document);
    // The arguments are the same as above; that no document is active now decides the reply.
    EXPECT_EQ(run("delete-page", args), "reason 4");
}

TEST_F(PageCommands, ADocumentClosedAsItsPagesAreToGoIsLeftAlone)
{
    _zk_ppoevent_callbacks_ events;
    // The callback is a plain function pointer, so its lambda can capture nothing. The editor
    // reaches it as the client, which comes back as the first argument.
    events.client = &editor();
    events.OnBeforeDeletePages = [](void* editor, devhost::Document* document, _t_ZT_WordArray*) {
        static_cast<devhost::Editor*>(editor)->close(document);
    };
    editor().events().add(&events);
    // Replacing pages also deletes the old ones, so the event interrupts both commands. Neither
    // may touch the document after the callback has closed it.
    for (const char* keyword : {"replace-page", "delete-page"}) {
        SCOPED_TRACE(keyword);
        reopen();
        EXPECT_EQ(run(keyword, withPaths(R"({"From":2,"To":2,"PageIndexes":"2","DIText":"~/other.pdf"})")), kFailed);
        EXPECT_EQ(editor().activeDocument(), nullptr);
        // The callback has closed this document already, so reopen() must not get the old pointer
        // to close it again.
        document = nullptr;
    }
}

TEST_F(PageCommands, ABareFileNameMeansTheFirstOpenDocumentOfThatName)
{
    open(test::PdfBuilder().page({"First"}), "out/résumé <\"&>.pdf");
    open(test::PdfBuilder().page({"Second"}), "résumé <\"&>.pdf");
    // Commands work on the active document, so the one with four pages has to come back to the
    // front after the other two were opened.
    editor().activate(document);

    // Case is ignored for ASCII letters alone: É does not match é and the file counts as missing,
    // while "RéSUMé" and ".PDF" in the next call match.
    EXPECT_EQ(run("replace-page", R"({"From":1,"To":1,"DIText":"RÉSUMÉ <\"&>.pdf"})"), "reason 5");
    EXPECT_EQ(run("replace-page", R"({"From":1,"To":1,"DIText":"RéSUMé <\"&>.PDF"})"), kDone);
    EXPECT_EQ(pages(), "First,2,3,4");
}

TEST_F(PageCommands, TheUserChoosesTheMissingFileOrFolder)
{
    const std::string insertion = request(command("insert-page-from-file", R"({"PageIndex":1})"));
    // Has to be set up before NeedFile(), which shows the dialog and returns only when it is over.
    // This handler chooses nothing, as a user who cancels.
    test::inNextDialog([](QFileDialog&) {});
    // Here data is a boolean and not an object with reason and tip, so outcome() could not read
    // the reply.
    EXPECT_EQ(commands().NeedFile(insertion, nullptr), "{\"data\":true,\"ret\":0}\n");
    EXPECT_FALSE(document->isModified());

    test::inNextDialog([this](QFileDialog& dialog) {
        EXPECT_THAT(dialog.nameFilters(), ElementsAre("PDF files (*.pdf)", "All files (*.*)"));
        test::enter(dialog, scratchPath("other.pdf"));
    });
    // NeedFile() does not just ask for the path, it also runs the command with it.
    EXPECT_EQ(outcome(commands().NeedFile(insertion, nullptr)), kDone);
    EXPECT_EQ(pages(), "1,A,B,2,3,4");

    test::inNextDialog([this](QFileDialog& dialog) { test::enter(dialog, scratchPath("out")); });
    const std::string extraction = command("extract-page", R"({"PageIndexes":"2"})");
    // The chosen folder is used although the request says that isFolder is "false".
    EXPECT_EQ(outcome(commands().NeedFile(R"({"isFolder":"false","list":[)" + extraction + "]}", nullptr)), kDone);
    // Page 2 is "A" by now, because the insertion above put it there.
    EXPECT_EQ(pagesOf("out/test_extracted.pdf"), "A");
}

TEST_F(PageCommands, AChosenPathGoesIntoTheCommandThatRuns)
{
    const std::string extraction = command("extract-page", R"({"PageIndexes":"1","ZQFolder":"/b/"})");
    const std::string insertion = command("insert-page-from-file", R"({"PageIndex":1,"DIText":"b.pdf"})");
    // The path goes into one command, the first that takes one: "summarise" is passed over, and
    // once "go-to" has the path, the extraction after it keeps "/b/". A path that is there
    // already, or a value of the wrong type such as 7, is replaced, and missing args are added. A
    // list may also be an object, whose members are then searched.
    const struct {
        std::string given;
        bool isFolder;
        std::string expected;
    } amended[] = {
        {request(command("summarise") + ',' + extraction), true,
         request(command("summarise") + ',' + command("extract-page", R"({"PageIndexes":"1","ZQFolder":"/a"})"))},
        {request(command("summarise") + ',' + insertion), false,
         request(command("summarise") + ',' + command("insert-page-from-file", R"({"PageIndex":1,"DIText":"/a"})"))},
        {request(R"({"function":"delete-page"})"), false, request(command("delete-page", R"({"DIText":"/a"})"))},
        {request(command("go-to", R"({"ZQFolder":7})") + ',' + extraction), true,
         request(command("go-to", R"({"ZQFolder":"/a"})") + ',' + extraction)},
        {R"({"list":{"b":)" + extraction + R"(,"a":{"function":"later"}}})", true,
         R"({"list":{"a":{"function":"later"},"b":)" + command("extract-page", R"({"PageIndexes":"1","ZQFolder":"/a"})")
             + "}}"},
    };
    for (const auto& [given, isFolder, expected] : amended) {
        const std::optional<Json::Value> reply = parseJson(commands().AmendPathParam(given, isFolder, "/a"));
        // Both sides are parsed and written anew, so that spacing and the order of keys do not
        // count. A reply that is no JSON becomes a mismatch instead of an exception.
        EXPECT_EQ(writeJson(reply.value_or("no JSON")), writeJson(parseJson(expected).value())) << given;
    }

    // These are compared as text, so they must come back as they were and not merely with the same
    // meaning: "[ 1 ]" keeps its spaces. An entry that is malformed, such as the 7, ends the
    // search, and the valid extraction behind it is not amended.
    for (const std::string& untouched :
         {std::string("[ 1 ]"), std::string("no JSON"), std::string(R"({"list": 3})"), request(R"({"args": {}})"),
          request(R"({"function":"print","args":[]})"), request("7," + extraction),
          request(R"({"function":5},)" + extraction), request(command("summarise"))})
        EXPECT_EQ(commands().AmendPathParam(untouched, true, "/a"), untouched) << untouched;
    EXPECT_EQ(commands().AmendPathParam(request(extraction), true, ""), request(extraction));
}

TEST_F(PageCommands, TheFirstFileThatARequestNamesIsFound)
{
    const std::string request =
        R"({"list":[7,{},{"args":{"DIText":1}},{"args":{"DIText":"/a"}},{"args":{"DIText":"/b"}}]})";
    std::string path;
    // Unlike AmendPathParam(), this passes over entries that it cannot use: the 7, the empty
    // object and the DIText that is a number.
    EXPECT_TRUE(CAsstSmartCmd::GetSmartCmdDITextPath(request, path));
    EXPECT_EQ(path, "/a");
    for (const char* none : {"[ 1 ]", "no JSON", R"({"list": 3})", R"({"list": [{"args": []}]})"})
        EXPECT_FALSE(CAsstSmartCmd::GetSmartCmdDITextPath(none, path));
    // The failed searches have left the path of the last success in place.
    EXPECT_EQ(path, "/a");
}

} // namespace
