#pragma once

/// \file
/// Readable values of the toolkit's types in failure messages.

#include "toolkit/core/types.h"

#include <ostream>

namespace VUVUre {

inline void PrintTo(const Point& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const Size& size, std::ostream* out)
{
    *out << size.width << 'x' << size.height;
}

inline void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << '(' << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom << ')';
}

} // namespace VUVUre
