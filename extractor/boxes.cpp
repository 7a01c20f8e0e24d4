#include "extractor/common_utils.h"
#include "sdk/entries/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace aiass_extrator {
namespace {

using Rect = __ZT_FloatRect__;

/// Turns a box clockwise about the origin, and back into a page that then has the given size.
Rect turned(Rect box, int degrees, qint32 pageWidth, qint32 pageHeight)
{
    const auto width = static_cast<float>(pageWidth);
    const auto height = static_cast<float>(pageHeight);
    if (degrees == 90)
        box = {box.top, height - box.right, box.bottom, height - box.left};
    else if (degrees == 180)
        box = {width - box.right, height - box.top, width - box.left, height - box.bottom};
    else if (degrees == 270)
        box = {width - box.top, box.right, width - box.bottom, box.left};
    HostFloatRectNormalize(&box);
    return box;
}

Rect moved(Rect box, float dx, float dy)
{
    return {box.left + dx, box.bottom + dy, box.right + dx, box.top + dy};
}

} // namespace

Rect CommonUtils::GetIntersectRect(Rect box, Rect region)
{
    if (!HostFloatRectIsEmpty(box) && !HostFloatRectIsEmpty(region))
        HostFloatRectIntersect(&box, region);
    return box;
}

Rect CommonUtils::RotateRect(const PageInfo& info, Rect box, bool /*unused*/)
{
    return turned(moved(box, -info.originX, -info.originY), info.rotate, info.width, info.height);
}

Rect CommonUtils::toPageSpace(const PageInfo& info, Rect box)
{
    const bool sideways = info.rotate % 180 != 0;
    const qint32 width = sideways ? info.height : info.width;
    const qint32 height = sideways ? info.width : info.height;
    return moved(turned(box, 360 - info.rotate, width, height), info.originX, info.originY);
}

qint32 CommonUtils::truncated(float value)
{
    using Limits = std::numeric_limits<qint32>;
    return std::isnan(value) ? 0 : static_cast<qint32>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace aiass_extrator
