/*
 * Checks what the logger keeps and how it writes it, to a stream and to a file. The logger is a
 * single object shared by the whole process, so each test logs at all five levels before comparing
 * the complete output.
 */
#include "tests/support/files.h"
#include "tests/support/qt.h"
#include "toolkit/core/logger.h"

#include <QTemporaryDir>

#include <sstream>
#include <stdexcept>

TEST(Logger, WritesTheLatestMessageOfEachLevelInOrder)
{
    auto& logger = VUVUreLogger::GetInstance();
    logger.LogException(L"replaced");
    // The byte E9 alone isn't valid UTF-8, yet it must come out as é instead of being lost.
    logger.LogException(std::runtime_error("thrown \xE9"));
    logger.LogFatalError(L"fatal");
    logger.LogError(L"error\n");
    logger.LogWarning(L"replaced");
    logger.LogWarning(L"warning");
    // An empty message still gets its line.
    logger.LogInfo(L"");

    std::wostringstream log;
    logger.WriteLog(log);

    EXPECT_EQ(log.str(), L"Info: \nWarning: warning\nError: error\n\nFatal Error: fatal\nException: thrown é\n");
}

TEST(Logger, ReplacesTheFileWithUtf8)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("log.txt");
    // Any '#' left over would show that the file was overwritten without being cut.
    test::writeFile(path, QByteArray(200, '#')); // Longer than the log.
    // The log keeps what anything before logged: each level gets a message of its own.
    auto& logger = VUVUreLogger::GetInstance();
    logger.LogInfo(L"café");
    logger.LogWarning(L"w");
    logger.LogError(L"e");
    logger.LogFatalError(L"f");
    logger.LogException(L"x");

    VUVUre::WriteLogToFile(path.toStdString());
    // A folder that doesn't exist must not make the call throw.
    VUVUre::WriteLogToFile(folder.filePath("missing/log.txt").toStdString());

    EXPECT_EQ(test::readFile(path), QByteArray("Info: café\nWarning: w\nError: e\nFatal Error: f\nException: x\n"));
}
