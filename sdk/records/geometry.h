#pragma once

#include <QtGlobal>

/// A rectangle in PDF space, where y grows upwards.
struct __ZT_FloatRect__ {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};
static_assert(sizeof(__ZT_FloatRect__) == 16);

/// Maps (x, y) to (ax + cy + e, bx + dy + f). The default is the identity.
struct __ZT_AffineMatrix__ {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float e = 0;
    float f = 0;
};
static_assert(sizeof(__ZT_AffineMatrix__) == 24);

namespace sdk {

/// A rectangle in pixels or in a font's units.
struct IntRect {
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
};
static_assert(sizeof(IntRect) == 16);

} // namespace sdk
