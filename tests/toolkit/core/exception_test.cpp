/*
 * Checks that the message starts with file and line only when the file name isn't empty, even if
 * the line is zero or negative.
 */
#include "toolkit/core/exception.h"

#include <gtest/gtest.h>

namespace VUVUre {
namespace {

TEST(AgnosticUIException, NamesThePlaceOnlyWhenThereIsAFile)
{
    EXPECT_STREQ(AgnosticUIException("", 12, "Failed").what(), "Failed");
    EXPECT_STREQ(AgnosticUIException("a/b", -3, "Failed").what(), "a/b: -3 \"Failed\"");
    EXPECT_STREQ(AgnosticUIException("a", 0, "").what(), "a: 0 \"\"");
}

} // namespace
} // namespace VUVUre
