/*
 * Checks how working folders are named, made and deleted below the host's temporary folder.
 * GetZQTempFolder names the shared AIAssistant folder, GetZQTempPath makes a new folder inside it,
 * and DeleteDir must remove nothing beyond it.
 */
#include "document/services.h"
#include "tests/support/files.h"
#include "tests/support/test_host.h"

#include <QDir>

namespace {

class TemporaryFolders : public test::HostTest
{
protected:
    QString inHostFolder(const QString& name) { return facts().temporaryFolder + '/' + name; }
    static void deleteDir(const QString& path) { CAiAsstUtils::DeleteDir(path.toStdWString()); }
};

TEST_F(TemporaryFolders, TheHostsFolderIsFollowedByOneSeparator)
{
    for (const char* hostFolder : {"/t", "/t/"}) {
        facts().temporaryFolder = hostFolder;
        EXPECT_EQ(CAiAsstUtils::GetZQTempFolder(false), L"/t/AIAssistant");
        EXPECT_EQ(CAiAsstUtils::GetZQTempFolder(true), L"/t/AIAssistant/");
    }
}

TEST_F(TemporaryFolders, EachWorkingFolderIsNewAndCanBeDeletedAlone)
{
    const QString first = QString::fromStdWString(CAiAsstUtils::GetZQTempPath());
    const QString second = QString::fromStdWString(CAiAsstUtils::GetZQTempPath());
    EXPECT_TRUE(first.startsWith(inHostFolder("AIAssistant/FAI")) && first.endsWith('/')) << qPrintable(first);
    test::writeFile(first + "copy.pdf", "x");

    deleteDir(first);
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_TRUE(QFileInfo(second).isDir());

    // Deleting the shared folder takes the second working folder along and leaves the host's
    // folder empty.
    CAiAsstUtils::DeleteDir(CAiAsstUtils::GetZQTempFolder(true));
    EXPECT_TRUE(QDir(facts().temporaryFolder).isEmpty());
}

TEST_F(TemporaryFolders, NoWorkingFolderIsNamedWhenNoneCanBeMade)
{
    // A plain file already has the name of the shared folder, so no folder can be made below it.
    test::writeFile(inHostFolder("AIAssistant"), "a file in the way");
    EXPECT_EQ(CAiAsstUtils::GetZQTempPath(), L"");
}

TEST_F(TemporaryFolders, NothingOutsideOurFolderIsEverDeleted)
{
    const QString precious = inHostFolder("AIAssistantX/keep.txt");
    test::writeFile(precious, "x");
    test::writeFile(inHostFolder("AIAssistant/own.txt"), "x");
    ASSERT_TRUE(QFile::link(inHostFolder("AIAssistantX"), inHostFolder("AIAssistant/link")));
    // An empty path that was resolved against the current directory would now hit the precious
    // folder.
    ASSERT_TRUE(QDir::setCurrent(inHostFolder("AIAssistantX")));

    // The paths are an empty one, a sibling whose name merely begins like ours, a climb through
    // "..", a link that leads out, and finally our own folder, which still holds such a link.
    for (const QString& path : {QString(), inHostFolder("AIAssistantX"), inHostFolder("AIAssistant/.."),
                                inHostFolder("AIAssistant/link"), inHostFolder("AIAssistant")}) {
        deleteDir(path);
        EXPECT_TRUE(QFile::exists(precious)) << qPrintable(path);
    }

    // The link can take this name because the last round deleted the folder. Now the folder itself
    // leads elsewhere and must not be followed.
    ASSERT_TRUE(QFile::link(inHostFolder("AIAssistantX"), inHostFolder("AIAssistant")));
    deleteDir(inHostFolder("AIAssistant"));
    EXPECT_TRUE(QFile::exists(precious));
}

} // namespace
