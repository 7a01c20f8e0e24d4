#include "tests/support/own_process.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace test {
namespace {

/// Names the test that runs alone in the process.
constexpr char kOwnProcessVariable[] = "AIASSISTANT_TEST_IN_OWN_PROCESS";

QString presentTestName()
{
    const testing::TestInfo* running = testing::UnitTest::GetInstance()->current_test_info();
    return QString("%1.%2").arg(running->test_suite_name(), running->name());
}

} // namespace

void runAgainInNewProcess(const QProcessEnvironment& added)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The one test would fall to a single share of the tests, and every other share would run nothing and pass.
    environment.remove("GTEST_TOTAL_SHARDS");
    environment.remove("GTEST_SHARD_INDEX");
    environment.insert(added);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + presentTestName()});
    EXPECT_TRUE(process.waitForFinished(-1));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

bool isInOwnProcess()
{
    if (qEnvironmentVariable(kOwnProcessVariable) == presentTestName())
        return true;

    QProcessEnvironment added;
    added.insert(kOwnProcessVariable, presentTestName());
    runAgainInNewProcess(added);
    return false;
}

} // namespace test
