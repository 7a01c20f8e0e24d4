/*
 * Runs the tests within one Application that outlives them all; listing them does without it.
 */
#include "tests/support/application.h"

#include <gmock/gmock.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const test::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
