#include "tests/support/files.h"
#include "toolkit/config/encrypter.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Packer, WritesWhatTheToolkitReads)
{
    const QTemporaryDir dir;
    test::writeFile(dir.filePath("form.ui"), "<ui>第一页</ui>\r\n");
    const QString packed = dir.filePath("new/folder/form.ui.zq");

    ASSERT_EQ(QProcess::execute(PACKER, {dir.filePath("form.ui"), packed}), EXIT_SUCCESS);
    EXPECT_EQ(Encrypter::ReadAndDecryptFile(packed.toStdWString()), L"<ui>第一页</ui>\r\n");
}

TEST(Packer, FailsRatherThanLeaveAnUnreadableFile)
{
    const QTemporaryDir dir;
    test::writeFile(dir.filePath("good"), "text");
    test::writeFile(dir.filePath("empty"), "");
    test::writeFile(dir.filePath("latin1"), "caf\xE9");

    for (const char* input : {"missing", "empty", "latin1"})
        EXPECT_EQ(QProcess::execute(PACKER, {dir.filePath(input), dir.filePath("out.zq")}), EXIT_FAILURE) << input;
    EXPECT_FALSE(QFile::exists(dir.filePath("out.zq")));
    EXPECT_EQ(QProcess::execute(PACKER, {dir.filePath("good"), dir.filePath("good/out.zq")}), EXIT_FAILURE);
    EXPECT_EQ(QProcess::execute(PACKER, {dir.filePath("good")}), EXIT_FAILURE);
}

} // namespace
