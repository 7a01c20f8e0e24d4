#include "devhost/core/geometry.h"

#include "devhost/core/entry_table.h"
#include "sdk/entries/geometry.h"

#include <algorithm>
#include <cmath>

namespace devhost {
namespace {

/// Boxes that went through a rotation and back differ by a little.
constexpr float kTolerance = 1;

bool isSameArea(Rect a, Rect b)
{
    return std::abs(a.left - b.left) <= kTolerance && std::abs(a.bottom - b.bottom) <= kTolerance
           && std::abs(a.right - b.right) <= kTolerance && std::abs(a.top - b.top) <= kTolerance;
}

} // namespace

bool holdsCentreOf(Rect area, Rect rect)
{
    const float x = (rect.left + rect.right) / 2;
    const float y = (rect.bottom + rect.top) / 2;
    return x >= area.left && x <= area.right && y >= area.bottom && y <= area.top;
}

bool isEmpty(Rect rect)
{
    return !(rect.left < rect.right && rect.bottom < rect.top);
}

Rect normalized(Rect rect)
{
    return {std::min(rect.left, rect.right), std::min(rect.bottom, rect.top), std::max(rect.left, rect.right),
            std::max(rect.bottom, rect.top)};
}

Rect intersected(Rect a, Rect b)
{
    const Rect shared{std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
                      std::min(a.top, b.top)};
    return shared.left > shared.right || shared.bottom > shared.top ? Rect() : shared;
}

Rect united(Rect a, Rect b)
{
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

Rect transformed(Rect rect, Matrix m)
{
    const auto corner = [&m](float x, float y) {
        const float mappedX = m.a * x + m.c * y + m.e;
        const float mappedY = m.b * x + m.d * y + m.f;
        return Rect{mappedX, mappedY, mappedX, mappedY};
    };
    return united(united(corner(rect.left, rect.bottom), corner(rect.left, rect.top)),
                  united(corner(rect.right, rect.bottom), corner(rect.right, rect.top)));
}

Matrix inverted(Matrix m)
{
    const float determinant = m.a * m.d - m.b * m.c;
    if (determinant == 0)
        return {};
    return {m.d / determinant,
            -m.b / determinant,
            -m.c / determinant,
            m.a / determinant,
            (m.c * m.f - m.d * m.e) / determinant,
            (m.b * m.e - m.a * m.f) / determinant};
}

void bindGeometry(EntryTable& table)
{
    table.bind<HostFloatRectIsEmpty>(isEmpty);
    table.bind<HostFloatRectGetWidth>([](Rect rect) { return rect.right - rect.left; });
    table.bind<HostFloatRectGetHeight>([](Rect rect) { return rect.top - rect.bottom; });
    table.bind<HostFloatRectNormalize>([](Rect* rect) { *rect = normalized(*rect); });
    table.bind<HostFloatRectIntersect>([](Rect* rect, Rect other) { *rect = intersected(*rect, other); });
    table.bind<HostFloatRectUnion>([](Rect* rect, Rect other) { *rect = united(*rect, other); });
    table.bind<HostFloatRectInflate>([](Rect* rect, float dx, float dy) {
        *rect = {rect->left - dx, rect->bottom - dy, rect->right + dx, rect->top + dy};
    });
    table.bind<HostFloatRectTransform>([](Rect* rect, Matrix matrix) { *rect = transformed(*rect, matrix); });
    table.bind<HostFloatRectCompare>(isSameArea);
    table.bind<HostFloatRectTestRect>(holdsCentreOf);
    table.bind<HostMatrixInvert>(inverted);
    table.bind<HostMatrixTransformRect>([](Matrix matrix, Rect rect) { return transformed(rect, matrix); });
}

} // namespace devhost
