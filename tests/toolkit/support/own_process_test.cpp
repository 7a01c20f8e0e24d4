#include "tests/support/environment_variable.h"
#include "tests/support/own_process.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

/// Where the test, run again, leaves a file to say that it ran.
constexpr char kTraceVariable[] = "AIASSISTANT_TEST_TRACE";

TEST(OwnProcess, RunsTheTestAgainWhateverShareOfTheTestsTheProgramWasGiven)
{
    if (qEnvironmentVariableIsSet(kTraceVariable)) {
        QFile(qEnvironmentVariable(kTraceVariable)).open(QIODevice::WriteOnly);
        return;
    }

    // The test program runs only its share of the tests where these are set, which would leave the new process none.
    const test::EnvironmentVariable shards("GTEST_TOTAL_SHARDS", "2");
    const test::EnvironmentVariable share("GTEST_SHARD_INDEX", "1");
    const QTemporaryDir folder;
    QProcessEnvironment added;
    added.insert(kTraceVariable, folder.filePath("ran"));
    test::runAgainInNewProcess(added);
    EXPECT_TRUE(QFile::exists(folder.filePath("ran")));
}

} // namespace
