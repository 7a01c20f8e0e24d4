#include "toolkit/core/colors.h"

#include <QWidget>

namespace VUVUre {

void setPaletteColor(QWidget& widget, QPalette::ColorRole role, QRgb color)
{
    QPalette palette = widget.palette();
    palette.setColor(role, QColor(color));
    widget.setPalette(palette);
}

void fillBackground(QWidget& widget, QRgb color)
{
    widget.setAutoFillBackground(true);
    setPaletteColor(widget, widget.backgroundRole(), color);
}

void setForeground(QWidget& widget, QRgb color)
{
    widget.setAutoFillBackground(true);
    setPaletteColor(widget, widget.foregroundRole(), color);
}

} // namespace VUVUre
