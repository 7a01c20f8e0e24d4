#pragma once

#include <QGuiApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace test {

/// Whether the screen has two pixels to the point. Qt settles that as it starts, so where it has not, this runs the
/// present test again in a process where it has, and takes over the result.
///
///     if (!test::isOnDenseScreen())
///         return;
[[nodiscard]] inline bool isOnDenseScreen()
{
    if (qgetenv("QT_SCALE_FACTOR") == "2")
        return true;

    const testing::TestInfo* running = testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_SCALE_FACTOR", "2");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QGuiApplication::applicationFilePath(),
                  {QString("--gtest_filter=%1.%2").arg(running->test_suite_name(), running->name())});
    EXPECT_TRUE(process.waitForFinished(-1));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    return false;
}

} // namespace test
