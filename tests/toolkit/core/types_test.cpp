#include "toolkit/core/types.h"

#include <gtest/gtest.h>

namespace VUVUre {
namespace {

TEST(SizePolicy, SurvivesTheRoundTripWithItsDirections)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Maximum, QSizePolicy::ComboBox);
    policy.setHorizontalStretch(255);
    policy.setVerticalStretch(2);
    policy.setHeightForWidth(true);

    EXPECT_EQ(fromQt(policy).bits(), 0x284702FFU);
    EXPECT_EQ(toQt(fromQt(policy)), policy);
    EXPECT_EQ(toQt(SizePolicy(0x550000)), QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
}

TEST(SizePolicy, DropsWhatDoesNotCarryOver)
{
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed, QSizePolicy::GroupBox);
    policy.setRetainSizeWhenHidden(true);

    EXPECT_EQ(fromQt(policy).bits(), 0x80000000U);
    EXPECT_FALSE(toQt(fromQt(policy)).retainSizeWhenHidden());
    EXPECT_EQ(toQt(SizePolicy(0x0C000000)).controlType(), QSizePolicy::CheckBox);
}

} // namespace
} // namespace VUVUre
