#include "devhost/core/profile.h"
#include "sdk/entries/app.h"
#include "sdk/strings.h"
#include "tests/support/test_host.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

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

} // namespace
