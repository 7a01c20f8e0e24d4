#pragma once

/// \file
/// Between the toolkit's enumerations and Qt's.

#include "toolkit/core/types.h"

#include <Qt>

namespace VUVUreUtils {

VUVUre::CheckBoxStates QtChBStateToChBState(Qt::CheckState state);

/// A value outside the enumeration counts as unchecked.
Qt::CheckState ChBStateToQtChBState(VUVUre::CheckBoxStates state);

/// A type that names no shape of Qt's gives the arrow.
Qt::CursorShape GetPlattformCursorType(VUVUre::CursorTypes type);

} // namespace VUVUreUtils

namespace VUVUre {

/// A value outside the enumeration aligns to the right.
Qt::Alignment toQt(TextAlign align);

} // namespace VUVUre
