/*
 * Encodes pictures in memory and finds colours in rendered ones.
 */
#include "tests/support/pictures.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>

namespace test {

QByteArray pictureFile(QSize size, const QColor& color, const char* format)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

QByteArray iconFile(const std::vector<int>& edges)
{
    constexpr quint16 kIconType = 1;
    constexpr quint16 kPlanes = 1;
    constexpr quint16 kBitsPerPixel = 32;
    constexpr std::size_t kHeaderSize = 6;
    constexpr std::size_t kEntrySize = 16;

    QByteArray directory;
    QDataStream out(&directory, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << kIconType << quint16(edges.size());

    QByteArray pictures;
    for (const int edge : edges) {
        const QByteArray png = pictureFile({edge, edge});
        // Counted from the start of the file, and taken before this picture is appended. For two
        // edges and a first PNG of 100 bytes, the offsets are 6 + 2 * 16 = 38 and 138.
        const auto offset = quint32(kHeaderSize + kEntrySize * edges.size() + pictures.size());
        // An edge of 256 wraps to 0, which is how the ICO format writes 256.
        out << quint8(edge) << quint8(edge) << quint16(0) << kPlanes << kBitsPerPixel << quint32(png.size()) << offset;
        pictures += png;
    }
    return directory + pictures;
}

QRect areaOfColor(const QImage& image, const QColor& color)
{
    // Starts out null, and stays so when no pixel matches. Pixels (2, 3) and (5, 4) give a
    // rectangle at (2, 3) of 4 by 2.
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

} // namespace test
