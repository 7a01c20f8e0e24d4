#include "common/files.h"
#include "tests/support/files.h"
#include "tests/support/qt.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

using namespace Common;

class Files : public testing::Test
{
protected:
    std::wstring path(const QString& name) const { return m_folder.filePath(name).toStdWString(); }
    void write(const QString& name, const QByteArray& contents) const
    {
        test::writeFile(m_folder.filePath(name), contents);
    }
    QByteArray read(const QString& name) const { return test::readFile(m_folder.filePath(name)); }
    QStringList names() const { return QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

private:
    QTemporaryDir m_folder;
};

TEST_F(Files, APathSplitsAtTheLastDotOfItsLastElement)
{
    const std::vector<std::wstring> cases[] = {
        {L"/tmp/a/report.final.pdf", L"/tmp/a/", L"report.final", L".pdf"},
        {L"/tmp/a.b/README", L"/tmp/a.b/", L"README", L"."},
        {L"/top.pdf", L"/", L"top", L".pdf"},
        {L"here.pdf", QDir::currentPath().toStdWString() + L'/', L"here", L".pdf"},
    };
    for (const auto& expected : cases) {
        std::vector<std::wstring> split(4, expected[0]);
        Getwsplitpaths(expected[0], split[1], split[2], split[3]);
        EXPECT_EQ(split, expected);
    }
}

TEST_F(Files, ATemporaryNameIsFreshAndUnused)
{
    const std::wstring name = GetTempFileName(path(""), L"/FAI", 0);
    EXPECT_THAT(QString::fromStdWString(fileNameOf(name)).toStdString(), testing::MatchesRegex("FAI[A-Za-z0-9]{6}"));
    EXPECT_FALSE(PathFileExists(name));
    EXPECT_NE(GetTempFileName(path(""), L"/FAI", 0), name);
    EXPECT_EQ(GetTempFileName(path("missing/"), L"FAI", 0), L"");
}

TEST_F(Files, FoldersAreMadeWithTheirParents)
{
    EXPECT_TRUE(CreateDirectory(path("a/b/c")));
    EXPECT_TRUE(CreateDirectory(path("a/b/c")));
    EXPECT_TRUE(PathIsDirectory(path("a/b/c")));
    EXPECT_FALSE(DeleteFile(path("a/missing")));
}

TEST_F(Files, ACopyOverwritesOnlyWhenAskedAndNeverLosesTheOnlyCopy)
{
    write("new", "new");
    write("old", "old");
    EXPECT_FALSE(CopyFile(path("new"), path("old"), true));
    EXPECT_FALSE(CopyFile(path("missing"), path("old"), false));
    EXPECT_FALSE(CopyFile(path("old"), path("./old"), false));
    EXPECT_EQ(read("old"), "old");

    EXPECT_TRUE(CopyFile(path("new"), path("old"), false));
    EXPECT_EQ(read("old"), "new");
}

TEST_F(Files, ASafeMoveReplacesTheDestinationAndLeavesNothingElse)
{
    write("new", "new");
    write("old", "old");
    EXPECT_FALSE(SafeCopyFile(path("missing"), path("old"), false));
    EXPECT_TRUE(SafeCopyFile(path("new"), path("old"), false));
    EXPECT_EQ(read("old"), "new");
    EXPECT_THAT(names(), testing::ElementsAre("old"));
}

TEST_F(Files, AMoveThatCannotFinishKeepsTheFileUnderANumberedName)
{
    write("new", "new");
    write("old/inner", "a folder in the way");
    EXPECT_FALSE(SafeCopyFile(path("new"), path("old"), false));
    ASSERT_EQ(names().size(), 2);
    EXPECT_THAT(names().last().toStdString(), testing::MatchesRegex("old\\.[0-9]+old"));
    EXPECT_EQ(read(names().last()), "new");
}

} // namespace
