#pragma once

#include <QProcessEnvironment>

namespace test {

/// Runs the present test again, alone, in a new process of the test program with the environment variables added, and
/// takes over its result.
void runAgainInNewProcess(const QProcessEnvironment& added = {});

/// Whether the present test runs in a process where it is the only one: for a test of what happens as something is
/// used for the first time in a process. Where it is not, this runs the test again in a process where it is, and
/// takes over the result.
///
///     if (!test::isInOwnProcess())
///         return;
[[nodiscard]] bool isInOwnProcess();

} // namespace test
