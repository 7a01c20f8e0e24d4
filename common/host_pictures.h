#pragma once

/// \file
/// The host's icons on the toolkit's controls, and painting on the host's bitmaps.

#include "sdk/entries/bitmaps.h"

#include <QRgb>

#include <string>

namespace VUVUre {
class BaseGUIObject;
class Label;
} // namespace VUVUre

namespace Common {

/// Fills the label with the host's icon of that name, sharp on the present screen. An unknown icon changes nothing.
void LoadPictureFromPdf(VUVUre::Label* label, const std::wstring& iconName);

/// Gives a label or a button the icon at that size in pixels, and in that colour. Other controls get nothing.
void LoadPictureFromPdf(VUVUre::BaseGUIObject* control, const std::wstring& iconName, int width, int height,
                        QRgb color);

/// Paints the device white, from its top left corner.
void BrushFillRect(_t_ZT_BitmapDevice* device, int width, int height);

} // namespace Common
