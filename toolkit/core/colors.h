#pragma once

#include <QPalette>

class QWidget;

namespace VUVUre {

/// What a control answers for a colour that was never set.
inline constexpr int kColorNotSet = -1;

/// Gives one role of the widget's palette the colour, in every state. An alpha byte is ignored.
void setPaletteColor(QWidget& widget, QPalette::ColorRole role, QRgb color);

/// Has the widget fill its background with the colour. An alpha byte is ignored.
void fillBackground(QWidget& widget, QRgb color);

/// Gives the widget's text the colour. An alpha byte is ignored. The widget also fills its background from now on.
void setForeground(QWidget& widget, QRgb color);

} // namespace VUVUre
