#pragma once

/// \file
/// Sizing a window that consists of a scroll area: as large as its content, but no larger than the screen allows.

class QScrollArea;
class QWidget;

namespace VUVUre {

/// The scroll area that comes first in the window's layout, or null.
QScrollArea* leadingScrollArea(const QWidget& window);

/// Fixes the sizes of the window and of its leading scroll area, which scrolls in each direction in which the window
/// would exceed `screenFraction` of the primary screen. Layout margins that take up more than that leave the area no
/// room at all. False when there is nothing to measure yet.
bool fitToScreen(QWidget& window, double screenFraction, bool restorePosition);

} // namespace VUVUre
