/*
 * Compares RectIndex with a plain scan over the same rectangles. Its findIn hands the index of
 * each rectangle that touches a band of heights to a visitor, which ends the search by returning
 * true.
 */
#include "devhost/pdf/enhancer/key_index.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

using devhost::pdf::RectIndex;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

std::set<std::size_t> found(const RectIndex& index, float top, float bottom)
{
    std::set<std::size_t> visited;
    // Returning false keeps the search going to its end, and the set exposes a rectangle that is
    // reported twice.
    index.findIn(top, bottom, [&](std::size_t i) {
        EXPECT_TRUE(visited.insert(i).second) << "visited twice: " << i;
        return false;
    });
    return visited;
}

TEST(RectIndex, FindsExactlyTheRectanglesThatReachIntoABandAmongShortTallAndOddOnes)
{
    // Lines of a page, a few that run down most of it, and some that reach nowhere or everywhere.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(0, 1000);
    std::vector<fz_rect> rects;
    for (int i = 0; i < 300; ++i) {
        const float top = place(random);
        // Six of the 300 are 900 high, so they reach into bands far from their own top.
        const float height = i % 50 == 0 ? 900 : 12;
        rects.push_back({0, top, 100, top + height});
    }
    rects.push_back(fz_empty_rect);
    rects.push_back(fz_infinite_rect);
    rects.push_back({0, kNaN, 100, 50});
    rects.push_back({0, 40, 100, kNaN});
    const RectIndex index(rects);

    // The rule that the index must match. Touching an edge counts, and a NaN makes a comparison
    // false, so rectangles with one drop out.
    const auto reaches = [](const fz_rect& rect, float top, float bottom) {
        return rect.y0 <= rect.y1 && rect.y0 <= bottom && rect.y1 >= top;
    };
    // The last band is upside down and still follows the rule: a rectangle from 300 to 1200 meets
    // 600 to 400, one from 450 to 462 does not.
    for (const auto& [top, bottom] : {std::pair{0.0F, 0.0F},
                                      {500, 500},
                                      {480, 520},
                                      {-50, -10},
                                      {990, 2000},
                                      {-kInfinity, kInfinity},
                                      {600, 400}}) {
        std::set<std::size_t> expected;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            if (reaches(rects[i], top, bottom))
                expected.insert(i);
        }
        EXPECT_EQ(found(index, top, bottom), expected) << top << " to " << bottom;
    }
    EXPECT_TRUE(found(index, kNaN, 500).empty());
    EXPECT_TRUE(found(index, 500, kNaN).empty());
    EXPECT_TRUE(found(RectIndex({}), 0, 1000).empty());
}

TEST(RectIndex, StopsAtTheFirstRectangleThatTheVisitAccepts)
{
    const RectIndex index({{0, 0, 10, 10}, {0, 5, 10, 15}, {0, 8, 10, 900}});
    int visits = 0;
    // All three rectangles contain 9; the visitor accepts the second, so the third must not be
    // visited.
    EXPECT_TRUE(index.findIn(9, 9, [&](std::size_t) { return ++visits == 2; }));
    EXPECT_EQ(visits, 2);
    // Only the rectangle at index 2, from 8 to 900, reaches 20 to 30. The visitor would accept
    // either of the others, so false shows that they were not offered.
    EXPECT_FALSE(index.findIn(20, 30, [](std::size_t i) { return i != 2; }));
}

} // namespace
