/*
 * Covers the value container any, and DataHolder, which files such values under an integer key and
 * a column.
 */
#include "toolkit/views/data_holder.h"

#include <gtest/gtest.h>

#include <string>

namespace VUVUre {
namespace {

TEST(Any, CopiesAreIndependentAndCastOnlyToTheHeldType)
{
    any original = std::string("text");
    const any copy = original;
    original = 7;

    EXPECT_EQ(any_cast<std::string>(copy), "text");
    EXPECT_EQ(any_cast<int>(original), 7);
    // A cast through a pointer answers null for a wrong type, while a cast of the value throws. An
    // int is not taken for a long.
    EXPECT_EQ(any_cast<long>(&original), nullptr);
    EXPECT_THROW(any_cast<int>(any()), std::bad_cast);
}

TEST(DataHolder, FilesValuesByKeyAndColumn)
{
    DataHolder store;
    const int key = store.AddData(10, 0);
    EXPECT_TRUE(store.GetData(key, 2).empty());

    EXPECT_EQ(store.SetData(key, 2, 20), key);
    EXPECT_EQ(store.SetData(key, 2, 21), key);
    EXPECT_EQ(any_cast<int>(store.GetData(key, 0)), 10);
    EXPECT_EQ(any_cast<int>(store.GetData(key, 2)), 21);

    // Key 99 was never handed out, so the value goes under the next new key and 99 stays empty.
    EXPECT_EQ(store.SetData(99, 0, 30), key + 1);
    EXPECT_TRUE(store.GetData(99, 0).empty());
}

TEST(DataHolder, RemovingReleasesTheValuesButNotTheKeys)
{
    const auto value = std::make_shared<int>();
    DataHolder store;
    EXPECT_EQ(store.AddData(value, 0), 1);
    EXPECT_EQ(store.AddData(value, 0), 2);
    EXPECT_EQ(store.AddData({}, 0), 3);

    EXPECT_TRUE(store.RemoveData(1));
    EXPECT_FALSE(store.RemoveData(1));
    // Of three owners, the local pointer and the entry under key 2 are left.
    EXPECT_EQ(value.use_count(), 2);

    store.RemoveAllData();
    EXPECT_EQ(value.use_count(), 1);
    // Removing everything does not restart the numbering, so the keys 1 to 3 are not given out
    // again.
    EXPECT_EQ(store.AddData(value, 0), 4);
}

} // namespace
} // namespace VUVUre
