#pragma once

#include "tests/support/own_process.h"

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

    QProcessEnvironment added;
    added.insert("QT_SCALE_FACTOR", "2");
    runAgainInNewProcess(added);
    return false;
}

} // namespace test
