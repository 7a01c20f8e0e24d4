#pragma once

#include <QPalette>

class QWidget;

namespace VUVUre {

/// Gives one role of the widget's palette the colour, in every state. An alpha byte is ignored.
void setPaletteColor(QWidget& widget, QPalette::ColorRole role, QRgb color);

/// Has the widget fill its background with the colour. An alpha byte is ignored.
void fillBackground(QWidget& widget, QRgb color);

} // namespace VUVUre
