#pragma once

/// \file
/// Small pictures made on the spot, in the forms that the toolkit takes them.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

#include <vector>

namespace test {

/// The contents of a picture file that is filled with one colour.
QByteArray pictureFile(QSize size, const QColor& color = Qt::red, const char* format = "PNG");

/// The contents of an ICO file with a square picture for each edge length, in that order.
QByteArray iconFile(const std::vector<int>& edges);

/// The smallest rectangle around the pixels of that colour.
QRect areaOfColor(const QImage& image, const QColor& color);

inline const unsigned char* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

} // namespace test
