#include "toolkit/core/types.h"

namespace VUVUre {
namespace {

struct BitField {
    int shift;
    int width;

    constexpr std::uint32_t mask() const { return (1U << width) - 1; }
    constexpr int read(SizePolicy policy) const { return static_cast<int>((policy.bits() >> shift) & mask()); }
    constexpr std::uint32_t pack(int value) const { return (static_cast<std::uint32_t>(value) & mask()) << shift; }
};

constexpr BitField kHorizontalStretch{0, 8};
constexpr BitField kVerticalStretch{8, 8};
constexpr BitField kHorizontalPolicy{16, 4};
constexpr BitField kVerticalPolicy{20, 4};
constexpr BitField kControlType{24, 5};
constexpr BitField kHeightForWidth{29, 1};
constexpr BitField kWidthForHeight{30, 1};
constexpr BitField kRetainSizeWhenHidden{31, 1};

} // namespace

QSizePolicy toQt(SizePolicy policy)
{
    const int types = kControlType.read(policy);
    const int lowestType = types & -types;

    QSizePolicy result(static_cast<QSizePolicy::Policy>(kHorizontalPolicy.read(policy)),
                       static_cast<QSizePolicy::Policy>(kVerticalPolicy.read(policy)),
                       lowestType ? static_cast<QSizePolicy::ControlType>(lowestType) : QSizePolicy::DefaultType);
    result.setHorizontalStretch(kHorizontalStretch.read(policy));
    result.setVerticalStretch(kVerticalStretch.read(policy));
    result.setHeightForWidth(kHeightForWidth.read(policy));
    result.setWidthForHeight(kWidthForHeight.read(policy));
    return result;
}

SizePolicy fromQt(QSizePolicy policy)
{
    return SizePolicy(
        kHorizontalStretch.pack(policy.horizontalStretch()) | kVerticalStretch.pack(policy.verticalStretch())
        | kHorizontalPolicy.pack(policy.horizontalPolicy()) | kVerticalPolicy.pack(policy.verticalPolicy())
        | kControlType.pack(policy.controlType()) | kHeightForWidth.pack(policy.hasHeightForWidth())
        | kWidthForHeight.pack(policy.hasWidthForHeight()) | kRetainSizeWhenHidden.pack(policy.retainSizeWhenHidden()));
}

} // namespace VUVUre
