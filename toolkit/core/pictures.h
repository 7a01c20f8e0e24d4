#pragma once

/// \file
/// Decoding, choosing and scaling the pictures that controls show.

#include "toolkit/core/types.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <optional>
#include <string>

namespace VUVUreUtils {

/// The type for a file extension, in any case and with or without its dot.
VUVUre::ImageTypes WstrToImageType(std::wstring extension);

/// Qt's name for the format. Cursors and unknown types are read as "BMP".
std::string ImageTypeToStr(VUVUre::ImageTypes type);

/// A copy scaled to the width or the height of `size`, or stretched to all of it. Other modes change nothing.
QPixmap ScaleBitmap(const QPixmap& pixmap, VUVUre::ScalePicture mode, QSize size);

/// The icon's picture of that width, else its widest narrower one, else its first.
QPixmap SelectIcon(const QIcon& icon, int size);

} // namespace VUVUreUtils

namespace VUVUre {

/// The type that a file's name announces. Everything after the first dot counts, so "logo.v2.ico" is no icon file.
ImageTypes imageTypeOfFile(const std::wstring& path);

/// The picture in a file, null when it cannot be read. `iconSize` chooses among the pictures of an icon file.
QPixmap decodePicture(const std::wstring& path, int iconSize);

/// The picture in the bytes, null when they are missing or of another type. `iconSize` chooses among the pictures of
/// an icon; without it the first is taken.
QPixmap decodePicture(const unsigned char* data, int length, ImageTypes type, std::optional<int> iconSize = {});

/// The picture in the bytes, of whichever type they hold; null when they are missing or cannot be read.
QImage decodePicture(const unsigned char* data, int length);

} // namespace VUVUre
