#include "devhost/core/profile.h"
#include "sdk/entries/app.h"
#include "sdk/strings.h"
#include "tests/support/test_host.h"

#include <QDir>
#include <QFileInfo>

#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace {

using Profile = test::HostTest;

QString temporaryFolder()
{
    return QString::fromStdWString(sdk::wideResult(HostAppGetTempFolder));
}

// The plug-in empties a folder of a fixed name in there, which nobody else may own or see.
TEST_F(Profile, TemporaryFolderBelongsToTheUserAndThisHostAlone)
{
    const QFileInfo folder(temporaryFolder());
    ASSERT_TRUE(folder.isDir());
    EXPECT_EQ(folder.ownerId(), getuid());
    EXPECT_EQ(folder.permissions() & ~QFile::Permissions(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(QDir(folder.absolutePath()).canonicalPath(), QDir(scratchPath("profile")).canonicalPath());

    // Another host on the same profile, as another process would be, gets a folder of its own.
    const devhost::Profile other(scratchPath("profile"));
    EXPECT_NE(QDir(other.temporaryFolder()).canonicalPath(), folder.canonicalFilePath());
}

TEST_F(Profile, TemporaryFolderGoesWithTheHost)
{
    QString path;
    {
        const devhost::Profile profile(scratchPath("profile"));
        path = profile.temporaryFolder();
        ASSERT_TRUE(QDir(path).mkpath("AIAssistant/copy"));
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

/// A folder outside the host's, with a file in a folder of its own.
struct Outside {
    QString path;
    QString file = path + "/kept/file";

    bool isWhole() const { return QFileInfo(file).isFile(); }
};

TEST_F(Profile, TemporaryFolderGoesWithNothingThatIsNotTheHosts)
{
    const struct {
        const char* what;
        /// False when this system cannot make it.
        std::function<bool(const QString& folder, const Outside& outside)> make;
        /// What is left under the folder's name.
        QStringList left;
    } cases[] = {
        {"a link to a folder outside",
         [](const QString& folder, const Outside& outside) { return QFile::link(outside.path, folder + "/link"); },
         {}},
        {"a folder outside mounted in there",
         [](const QString& folder, const Outside& outside) {
             const QByteArray point = QFile::encodeName(folder + "/mounted");
             return QDir().mkpath(folder + "/mounted")
                    && ::mount(QFile::encodeName(outside.path).constData(), point.constData(), nullptr, MS_BIND,
                               nullptr)
                           == 0;
         },
         {"mounted"}},
        // The outside folder comes to have the folder's name.
        {"another folder under its name",
         [](const QString& folder, const Outside& outside) {
             return QDir().rename(folder, outside.path + "/moved") && QDir().rename(outside.path, folder);
         },
         {"kept", "moved"}},
    };
    for (const auto& content : cases) {
        SCOPED_TRACE(content.what);
        const Outside outside{scratchPath("outside")};
        ASSERT_TRUE(QDir().mkpath(QFileInfo(outside.file).path()));
        ASSERT_TRUE(QFile(outside.file).open(QIODevice::WriteOnly));
        QString path;
        {
            const devhost::Profile profile(scratchPath("profile"));
            path = profile.temporaryFolder();
            ASSERT_TRUE(QDir(path).mkpath("own/copy"));
            if (!content.make(path, outside)) {
                std::printf("Skipped: this system cannot make %s.\n", content.what);
                continue;
            }
        }
        EXPECT_EQ(QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
                  content.left);
        const Outside kept{QFileInfo::exists(outside.path) ? outside.path : path};
        EXPECT_TRUE(kept.isWhole());
        ::umount2(QFile::encodeName(path + "/mounted").constData(), MNT_DETACH);
        ASSERT_TRUE(QDir(kept.path).removeRecursively());
        QDir(path).removeRecursively();
    }
}

} // namespace
