#pragma once

/// \file
/// Rectangles and matrices of PDF space.

#include "sdk/records/geometry.h"

namespace devhost {

class EntryTable;

using Rect = __ZT_FloatRect__;
using Matrix = __ZT_AffineMatrix__;

/// True for a rectangle without area, and for one with a coordinate that is no number.
bool isEmpty(Rect rect);
bool holdsCentreOf(Rect area, Rect rect);
Rect normalized(Rect rect);
/// All zeros for rectangles that lie apart.
Rect intersected(Rect a, Rect b);
Rect united(Rect a, Rect b);
/// The smallest upright rectangle around the mapped one.
Rect transformed(Rect rect, Matrix matrix);
/// The identity for a matrix that has no inverse.
Matrix inverted(Matrix matrix);

void bindGeometry(EntryTable& table);

} // namespace devhost
