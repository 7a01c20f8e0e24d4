/// \file
/// The fonts, pictures and colours of a ComboBox.

#include "toolkit/controls/combo_boxes/combo_box_impl.h"
#include "toolkit/core/fonts.h"
#include "toolkit/core/pictures.h"

#include <algorithm>

namespace VUVUre {
namespace {

/// Appends rules in which "%1" stands for the colour. They win over those of earlier calls.
void appendColorRules(QWidget& widget, const char* rules, QRgb color)
{
    // QColor takes an RGB number as opaque, so 0x112233 is written as "#ff112233". arg() fills in
    // every "%1" of the rules, so one call can colour several parts.
    widget.setStyleSheet(widget.styleSheet() + QString(rules).arg(QColor(color).name(QColor::HexArgb)));
}

} // namespace

void ComboBox::SetFont(const FontData& font)
{
    // The merge starts from a default font and not from the present one, so what an earlier call
    // set is not carried over.
    d->withWidget(&QWidget::setFont, mergedFont({}, font));
}

void ComboBox::SetItemFont(int index, const FontData& font)
{
    d->withWidget(&ComboBoxQt::changeItemFont, index, font);
}

FontData ComboBox::GetItemFont(int index) const
{
    return d->withWidget(&ComboBoxQt::itemFont, index);
}

void ComboBox::AddPicture(int index, const std::wstring& path, ScalePicture scale, Size size, BitmapType)
{
    d->setPicture(index, decodePicture(path, size.height), scale);
}

void ComboBox::AddPicture(int index, const unsigned char* data, int length, ImageTypes type, ScalePicture scale,
                          Size size, BitmapType)
{
    // Null data takes the entry's icon away, and the remembered picture size and scale mode stay
    // as they are.
    if (!data) {
        d->withWidget(&QComboBox::setItemIcon, index, QIcon());
        return;
    }

    const QSize box = d->withWidget(&QWidget::size);
    // Without a height the shorter side of the box decides: a box of 200 by 24 asks for a picture
    // of 24.
    const int iconSize = size.height > 0 ? size.height : std::min(box.width(), box.height());
    d->setPicture(index, decodePicture(data, length, type, iconSize), scale);
}

void ComboBox::SetTextColor(unsigned int color)
{
    d->withWidget(appendColorRules, "QComboBox QAbstractItemView { color: %1; } QComboBox { color: %1; }", color);
}

void ComboBox::SetSelectedItemTextColor(unsigned int color)
{
    // This concerns the open list alone; the closed box keeps the colour from SetTextColor().
    d->withWidget(appendColorRules, "QComboBox QAbstractItemView { selection-color: %1; }", color);
}

void ComboBox::SetBackgroundColor(unsigned int, unsigned int) {}

void ComboBox::SetDropDownButtonBackgroundColor(unsigned int) {}

void ComboBox::ResetDropDownButtonBackgroundColor() {}

void ComboBox::SetBorderRadius(int) {}

} // namespace VUVUre
