// Page commands that the page sends through the loaded library: where their files go, what a refused one leaves, and
// which way a page turns.

#include "tests/support/pdf_tools.h"
#include "tests/support/running_plugin.h"

#include <QDirIterator>
#include <QJsonObject>

namespace {

// The reason is 0 on success and failure alike, and only the tip tells them apart, so tests
// compare the whole object.
const QJsonObject kDone{{"reason", 0}, {"tip", ""}};
const QJsonObject kFailed{{"reason", 0}, {"tip", "The command could not be carried out."}};

/// The scratch folder holds "other.pdf", with the pages A and B, and an empty folder "out".
class BridgedPageCommands : public test::AssistantTest
{
protected:
    void SetUp() override
    {
        AssistantTest::SetUp();
        test::PdfBuilder().page({"A"}).page({"B"}).write(scratchPath("other.pdf"));
        QDir().mkpath(scratchPath("out"));
    }

    // Sends a list of one command through the page and gives the "data" of the reply, to be
    // compared with kDone or kFailed.
    QJsonObject run(const QString& keyword, const QString& args)
    {
        return page().callJson("executeCmd", R"({"list":[)" + command(keyword, args) + "]}")["data"].toObject();
    }
    // Asks only for the question shown before a command; nothing is carried out.
    QString tip(const QString& keyword, const QString& args)
    {
        return page().callJson("getCmdCheckTip", command(keyword, args))["data"]["tip"].toString();
    }
    /// "~/" in \p args stands for the scratch folder.
    QString command(const QString& keyword, QString args) const
    {
        // Both values go into one arg() call, which replaces in a single pass, so a "%1" in the
        // arguments or the path is left alone.
        return QString(R"({"function":"%1","args":%2})").arg(keyword, args.replace("~/", scratchPath("") + '/'));
    }

    /// Every file in the scratch folder, hidden ones too, by its path within it.
    QStringList files() const
    {
        QStringList files;
        // Searches the whole scratch folder and not just "out", so a file that ends up beside the
        // folder asked for is noticed too.
        QDirIterator found(scratchPath(""), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (found.hasNext())
            files << QDir(scratchPath("")).relativeFilePath(found.next());
        // The iterator promises no order. Sorting lets the tests write down their expected files
        // as a fixed list.
        files.sort();
        return files;
    }

    /// The files that have come since \p before.
    QStringList filesAfter(const QStringList& before) const
    {
        // Compares by path only: a file that was already there and has been overwritten does not
        // appear.
        QStringList added = files();
        added.erase(
            std::remove_if(added.begin(), added.end(), [&](const QString& file) { return before.contains(file); }),
            added.end());
        return added;
    }

    /// A document of the pages 1 to 3 that has no file. Throws when that fails.
    devhost::Document* openWithoutFile(const QString& title)
    {
        const auto source = devhost::pdf::Document::open(test::PdfBuilder().pages(3).write(scratchPath("pages.pdf")));
        std::unique_ptr<devhost::pdf::Document> pdf = devhost::pdf::Document::create();
        // The conditions are chained so that a failed open or create is not dereferenced. The
        // expectation only records the failure and does not leave the function.
        EXPECT_TRUE(source && pdf && pdf->importPages(0, *source, {0, 1, 2}));
        // No longer needed once its pages are imported, and it should not turn up among the files
        // of the scratch folder.
        QFile::remove(scratchPath("pages.pdf"));
        const auto document = std::make_shared<devhost::Document>(std::move(pdf));
        document->setTitle(title);
        // An ASSERT cannot be used in a function that returns a value, so this throws to end the
        // test.
        if (!editor().add(document))
            throw std::runtime_error("The document without a file was closed at once");
        // The caller gets a plain pointer, which is good only as long as the editor keeps the
        // document.
        return document.get();
    }

    /// The pages in order, by their dictionaries.
    static std::vector<devhost::pdf::Object*> pageObjects(const devhost::Document& document)
    {
        // Comparing two of these lists compares identities: a page that was replaced by an equal
        // copy, or moved, makes them differ, which a page count would not show.
        std::vector<devhost::pdf::Object*> pages;
        pages.reserve(static_cast<std::size_t>(document.pageCount()));
        for (int index = 0; index < document.pageCount(); ++index)
            pages.push_back(document.pdf()->pageDictionary(index));
        return pages;
    }

    /// Which way the page is shown.
    static QString turnOf(devhost::Page& page)
    {
        // The view's y axis points down and m12 is what the page's x adds to it. A positive m12
        // therefore means that the page's lines run downwards, a quarter turn clockwise. When it
        // is 0, the sign of m11 tells upright from upside down.
        const QTransform view = page.pdfPage()->toView();
        if (view.m12() != 0)
            return view.m12() > 0 ? "clockwise" : "counterclockwise";
        return view.m11() > 0 ? "upright" : "upside down";
    }
};

TEST_F(BridgedPageCommands, ExtractsGoIntoTheFolderAskedForUnderANameOfTheirOwn)
{
    // A file system takes names of up to 255 bytes; each extract's name keeps room for its ending.
    const std::string longestFileName = std::string(251, 'y') + ".pdf";
    // Far longer than any file name may be, to see the stem cut to 223 bytes, which leaves 32 of
    // the 255 for the ending.
    const std::string longTitle(10000, 'x');
    // Cutting has to respect whole characters: 55 of these take 220 bytes, and a 56th would make
    // it 224, over the 223 that a stem may have.
    std::string smileys; // Of four bytes each, and two characters of a QString.
    for (int count = 0; count < 70; ++count)
        smileys += "\U0001F600";
    const auto stem = [](const char* text, int count) { return QString(text).repeated(count); };
    // The stem is the file's name or the title without ".pdf", in either case of letters.
    // Separators, control characters and invisible marks become "_", and leading dots and blanks
    // go: "../../x" turns into ".._.._x" and then "_.._x". When nothing is left, as with ".pdf" or
    // "..", the stem is "document". One file for the whole range ends in "_extracted", while
    // modeEach and modeSplit append the pages.
    const struct {
        const char* file;  ///< Of the document, or null for one without a file.
        const char* title; ///< Of a document without a file.
        const char* args;
        QStringList written; ///< Each new file, with the pages in it.
    } cases[] = {
        // clang-format off
        {".pdf", "", R"({"PageIndexes":"1-2","Option":"modeOne","ZQFolder":"~/out"})",
         {"out/document_extracted.pdf: Page 1,Page 2"}},
        {".PDF", "", R"({"PageIndexes":"1,3","Option":"modeEach","ZQFolder":"~/out/"})",
         {"out/document_1.pdf: Page 1", "out/document_3.pdf: Page 3"}},
        {"..pdf", "", R"({"PageIndexes":"2","Option":"modeOne","ZQFolder":"~/out"})",
         {"out/document_extracted.pdf: Page 2"}},
        {"Plan 2.0.pdf", "", R"({"PageIndexes":"2","Option":"modeOne","ZQFolder":"~/out"})",
         {"out/Plan 2.0_extracted.pdf: Page 2"}},
        {nullptr, "Report_Translation.pdf", R"({"PageIndexes":"1-2,3","Option":"modeSplit","ZQFolder":"~/out"})",
         {"out/Report_Translation_1-2.pdf: Page 1,Page 2", "out/Report_Translation_3.pdf: Page 3"}},
        {nullptr, "", R"({"PageIndexes":"all","Option":"modeOne","ZQFolder":"~/out"})",
         {"out/document_extracted.pdf: Page 1,Page 2,Page 3"}},
        {nullptr, "..", R"({"PageIndexes":"1","ZQFolder":"~/out"})", {"out/document_extracted.pdf: Page 1"}},
        {nullptr, "../../x", R"({"PageIndexes":"1","ZQFolder":"~/out"})", {"out/_.._x_extracted.pdf: Page 1"}},
        {nullptr, "/tmp/x.pdf", R"({"PageIndexes":"1","ZQFolder":"~/out"})", {"out/_tmp_x_extracted.pdf: Page 1"}},
        {nullptr, "a\\b\tc\x7f\n.pdf", R"({"PageIndexes":"1","ZQFolder":"~/out"})",
         {"out/a_b_c___extracted.pdf: Page 1"}},
        {nullptr, " .hidden ", R"({"PageIndexes":"1","ZQFolder":"~/out"})", {"out/hidden_extracted.pdf: Page 1"}},
        {nullptr, ". . x", R"({"PageIndexes":"1","ZQFolder":"~/out"})", {"out/x_extracted.pdf: Page 1"}},
        {nullptr, "evil\u202Efdp.exe", R"({"PageIndexes":"1","ZQFolder":"~/out"})",
         {"out/evil_fdp.exe_extracted.pdf: Page 1"}},
        {nullptr, "one\u2028two\u200Bthree", R"({"PageIndexes":"1","ZQFolder":"~/out"})",
         {"out/one_two_three_extracted.pdf: Page 1"}},
        {nullptr, longTitle.c_str(), R"({"PageIndexes":"1","ZQFolder":"~/out"})",
         {"out/" + stem("x", 223) + "_extracted.pdf: Page 1"}},
        {nullptr, smileys.c_str(), R"({"PageIndexes":"1","ZQFolder":"~/out"})",
         {"out/" + stem("\U0001F600", 55) + "_extracted.pdf: Page 1"}},
        {longestFileName.c_str(), "", R"({"PageIndexes":"1,2-3","Option":"modeSplit","ZQFolder":"~/out"})",
         {"out/" + stem("y", 223) + "_1.pdf: Page 1", "out/" + stem("y", 223) + "_2-3.pdf: Page 2,Page 3"}},
        // clang-format on
    };
    for (const auto& row : cases) {
        // Cut to 40 characters, as one of the titles has 10000.
        SCOPED_TRACE(QString(row.file ? row.file : row.title).left(40).toStdString());
        editor().close(editor().activeDocument());
        // Several rows expect the same file name. An extract left from an earlier row would hide
        // the new one from filesAfter.
        QDir(scratchPath("out")).removeRecursively();
        QDir().mkpath(scratchPath("out"));
        devhost::Document* document =
            row.file ? open(test::PdfBuilder().pages(3), row.file) : openWithoutFile(row.title);
        // Taken after the document has been opened, so that its own file does not count as an
        // extract.
        const QStringList before = files();

        EXPECT_EQ(run("extract-page", row.args), kDone);
        QStringList written;
        for (const QString& file : filesAfter(before)) {
            // An extract has to be a sound file in itself and not merely hold the right text.
            EXPECT_EQ(test::pdfProblems(scratchPath(file)), "") << qPrintable(file);
            written << file + ": " + test::pdfPageTexts(scratchPath(file)).join(',');
        }
        EXPECT_EQ(written, row.written);
        // Extracting only reads the document, so it must not ask to be saved afterwards.
        EXPECT_FALSE(document->isModified());
    }
}

TEST_F(BridgedPageCommands, APageTurnsTheWayItWasAskedOrNotAtAll)
{
    // No direction, null and a blank text mean clockwise. Otherwise the text has to be one of the
    // two words, with blanks around it and the case of its letters ignored. Near misses,
    // abbreviations and values that are not text are refused rather than guessed at.
    const struct {
        const char* direction; ///< The argument's JSON, or null for none.
        const char* turn;      ///< Of the first page; the second is not named.
    } cases[] = {
        {nullptr, "clockwise"},
        {R"("")", "clockwise"},
        {R"(null)", "clockwise"},
        {R"(" ")", "clockwise"},
        {R"("clockwise")", "clockwise"},
        {R"("Clockwise")", "clockwise"},
        {R"("CLOCKWISE")", "clockwise"},
        {R"("clockwise ")", "clockwise"},
        {R"("\t cLoCkWiSe\n")", "clockwise"},
        {R"("counterclockwise")", "counterclockwise"},
        {R"("Counterclockwise")", "counterclockwise"},
        {R"(" COUNTERCLOCKWISE ")", "counterclockwise"},
        {R"("cw")", nullptr},
        {R"("ccw")", nullptr},
        {R"("counter-clockwise")", nullptr},
        {R"("anticlockwise")", nullptr},
        {R"("clock wise")", nullptr},
        {R"("clockwise.")", nullptr},
        {R"("cloc\u212Awise")", nullptr}, // The Kelvin sign, which Unicode folds to "k".
        {R"("left")", nullptr},
        {R"(90)", nullptr},
        {R"(-90)", nullptr},
        {R"(true)", nullptr},
        {R"(["counterclockwise"])", nullptr},
        {R"({"Direction":"clockwise"})", nullptr},
        // The wizard's texts end at a NUL, so it would read "" and "clockwise".
        {R"("\u0000counterclockwise")", nullptr},
        {R"("clockwise\u0000x")", nullptr},
    };
    // The same question is expected for each row, even where the command is then refused, so the
    // direction is judged only when the command runs.
    const QString generalTip = "Run the command “rotate-pages” on the pages of this document?";
    for (const auto& [direction, turn] : cases) {
        SCOPED_TRACE(direction ? direction : "none");
        editor().close(editor().activeDocument());
        devhost::Document* document = open(test::PdfBuilder().pages(2));
        // The direction is put in as raw JSON, which lets the rows pass numbers, arrays and
        // objects as well as texts.
        const QString args =
            direction ? QString(R"({"PageRange":"1","Direction":%1})").arg(direction) : QString(R"({"PageRange":"1"})");

        EXPECT_EQ(tip("rotate-pages", args), generalTip);
        EXPECT_EQ(run("rotate-pages", args), turn ? kDone : kFailed);
        EXPECT_EQ(turnOf(*document->page(0)), turn ? turn : "upright");
        // The range names only the first page, so the second has to stay upright even when the
        // command succeeds.
        EXPECT_EQ(turnOf(*document->page(1)), "upright");
        EXPECT_EQ(document->isModified(), turn != nullptr);
    }
}

/// The action wizard tells the plug-in of each page that it deletes by a 16-bit number, so it deletes none past that.
TEST_F(BridgedPageCommands, AReplacementThatCannotBeCarriedOutChangesNothing)
{
    // Two pages more than 16 bits can number. Page 65536 has the index 65535, the last that fits;
    // page 65537 has the index 65536, which would wrap round to 0 and hit the first page.
    constexpr int kPages = 65538;
    devhost::Document* document = open(test::PdfBuilder().pages(kPages), "long.pdf");
    // Takes page numbers that count from 1, both included, and turns them into indexes.
    const auto texts = [document](int first, int last) {
        QStringList texts;
        for (int index = first - 1; index < last; ++index)
            texts << QString::fromStdWString(document->page(index)->text().characters()).trimmed();
        return texts.join(',');
    };
    const std::vector<devhost::pdf::Object*> before = pageObjects(*document);
    // Each command reaches past page 65536, some with only a part of their pages. Those are
    // refused as a whole: "1,65538" must not delete page 1 either.
    const char* refused[][2] = {
        {"replace-page", R"({"From":65537,"To":65537,"DIText":"~/other.pdf"})"},
        {"replace-page", R"({"From":65536,"To":65537,"DestPageIndexes":"2","DIText":"~/other.pdf"})"},
        {"delete-page", R"({"PageIndexes":"65537"})"},
        {"delete-page", R"({"PageIndexes":"1,65538"})"},
    };
    for (const auto& [keyword, args] : refused) {
        SCOPED_TRACE(args);
        EXPECT_EQ(run(keyword, args), kFailed);
        // Compared through the wrapper's objects, as a deletion at the wrong end of the document
        // would not show in the last four texts.
        EXPECT_TRUE(pageObjects(*document) == before) << "The same pages in the same order";
        EXPECT_EQ(texts(65535, kPages), "Page 65535,Page 65536,Page 65537,Page 65538");
        EXPECT_FALSE(document->isModified());
    }

    // The highest pages that can still be replaced. Two pages go and only "B" comes, as
    // DestPageIndexes names the second page of the other file, so 65538 - 2 + 1 = 65537 pages
    // remain.
    EXPECT_EQ(run("replace-page", R"({"From":65535,"To":65536,"DestPageIndexes":"2","DIText":"~/other.pdf"})"), kDone);
    EXPECT_EQ(document->pageCount(), kPages - 1);
    EXPECT_EQ(texts(65534, kPages - 1), "Page 65534,B,Page 65537,Page 65538");
    EXPECT_TRUE(document->isModified());
}

TEST_F(BridgedPageCommands, ACommandThatReachesADamagedPageChangesNothing)
{
    test::PdfBuilder pdf;
    // A node of the page tree that is its own parent, which whoever looks for an inherited rotation goes round.
    const QByteArray loop = QByteArray::number(pdf.object("null") + 1) + " 0 R"; // Objects are numbered in turn.
    // Has to be the very next object after the "null" one: if that is number 7, loop reads "8 0 R"
    // and this object becomes number 8, its own parent.
    pdf.object("<</Type/Pages/Parent " + loop + ">>");
    // Three pages, of which only the middle one hangs from the loop.
    devhost::Document* document = open(pdf.page({"Sound"}).page({"Damaged"}).pageEntries("/Parent " + loop).pages(1));
    const std::vector<devhost::pdf::Object*> before = pageObjects(*document);
    // Deleting, inserting and replacing are refused even where they name only a sound page, such
    // as page 1 or 3. The rotation is refused because its range includes page 2.
    const char* refused[][2] = {
        {"rotate-pages", R"({"PageRange":"1-3","Direction":"clockwise"})"},
        {"delete-page", R"({"PageIndexes":"1"})"},
        {"delete-page", R"({"PageIndexes":"2"})"},
        {"insert-page-with-blank", R"({"PageIndex":1,"Option":"before"})"},
        {"insert-page-from-file", R"({"PageIndex":3,"Option":"after","DIText":"~/other.pdf"})"},
        {"replace-page", R"({"From":1,"To":1,"DIText":"~/other.pdf"})"},
    };
    for (const auto& [keyword, args] : refused) {
        SCOPED_TRACE(keyword);
        EXPECT_EQ(run(keyword, args), kFailed);
        EXPECT_TRUE(pageObjects(*document) == before) << "The same pages in the same order";
        // A rotation that turned page 1 before it met the damage on page 2 would be seen here.
        for (int index = 0; index < document->pageCount(); ++index)
            EXPECT_EQ(turnOf(*document->page(index)), "upright") << index;
        EXPECT_FALSE(document->isModified());
    }

    // Leaves out page 2, so the same document can still be changed; the refusals above came from
    // the damaged page and not from the file as such.
    EXPECT_EQ(run("rotate-pages", R"({"PageRange":"1,3","Direction":"counterclockwise"})"), kDone);
    EXPECT_EQ(turnOf(*document->page(0)), "counterclockwise");
    EXPECT_EQ(turnOf(*document->page(2)), "counterclockwise");
    EXPECT_TRUE(document->isModified());
}

} // namespace
