/*
 * Locates, reads and writes files for the tests, and reports failures to the test framework.
 */
#include "tests/support/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace test {

QString fixturePath(const QString& relativePath)
{
    return QDir(QStringLiteral(TEST_SOURCE_DIR)).filePath(relativePath);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // ASSERT_TRUE cannot be used in a function that returns a value, so after a failure the caller
    // goes on with an empty array.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "Cannot read " << qPrintable(path);
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& contents)
{
    // Makes any missing parents too, and succeeds if the folder exists.
    QFileInfo(path).dir().mkpath(QStringLiteral("."));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << "Cannot write " << qPrintable(path);
    ASSERT_EQ(file.write(contents), contents.size());
}

} // namespace test
