/*
 * Turns files and bytes into Qt pictures, with a separate path for icons. A file's extension or
 * the caller's type picks the path: icons go through QIcon and SelectIcon(), which settles on one
 * size, and the rest go straight to Qt's readers. Failure is reported as a null picture and not by
 * an exception.
 */
#include "toolkit/core/pictures.h"

#include "toolkit/core/strings.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <map>

using VUVUre::ImageTypes;
using VUVUre::ScalePicture;

namespace {

ImageTypes typeOfExtension(const QString& extension)
{
    static const std::map<QString, ImageTypes> kTypes = {
        {"bmp", ImageTypes::Bmp}, {"gif", ImageTypes::Gif}, {"jpg", ImageTypes::Jpg}, {"jpeg", ImageTypes::Jpg},
        {"png", ImageTypes::Png}, {"ico", ImageTypes::Ico}, {"cur", ImageTypes::Cur},
    };
    // The table's keys are lower case, so "PNG" is found only because the extension is lowered
    // first.
    const auto found = kTypes.find(extension.toLower());
    return found == kTypes.end() ? ImageTypes::Unknown : found->second;
}

/// Qt's readers take a negative length for a size, and read beyond the bytes.
bool hasBytes(const unsigned char* data, int length)
{
    return data && length > 0;
}

/// QIcon finds all the sizes of an icon only in a file.
QPixmap decodeIcon(const unsigned char* data, int length, int iconSize)
{
    QTemporaryFile file;
    // QIcon opens the file by its name, so bytes still in this object's buffer would be missing
    // without the flush.
    if (!file.open() || file.write(reinterpret_cast<const char*>(data), length) != length || !file.flush())
        return {};
    // The temporary file is deleted on return, so the result has to be a finished pixmap and not a
    // QIcon that might read the file later.
    return VUVUreUtils::SelectIcon(QIcon(file.fileName()), iconSize);
}

} // namespace

namespace VUVUreUtils {

ImageTypes WstrToImageType(std::wstring extension)
{
    // Only one dot is dropped: "..png" becomes ".png", which is Unknown.
    if (!extension.empty() && extension.front() == L'.')
        extension.erase(0, 1);
    return typeOfExtension(VUVUre::toQString(extension));
}

std::string ImageTypeToStr(ImageTypes type)
{
    switch (type) {
    case ImageTypes::Gif:
        return "GIF";
    case ImageTypes::Jpg:
        return "JPG";
    case ImageTypes::Png:
        return "PNG";
    case ImageTypes::Ico:
        return "ICO";
    default:
        return "BMP";
    }
}

QPixmap ScaleBitmap(const QPixmap& pixmap, ScalePicture mode, QSize size)
{
    if (pixmap.isNull())
        return pixmap;

    switch (mode) {
    case ScalePicture::ToWidth:
        // The other dimension follows the aspect ratio: a 200x100 picture scaled to width 50
        // becomes 50x25, whatever height was asked for.
        return pixmap.scaledToWidth(size.width());
    case ScalePicture::ToHeight:
        return pixmap.scaledToHeight(size.height());
    case ScalePicture::ToSize:
        return pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    default:
        return pixmap;
    }
}

QPixmap SelectIcon(const QIcon& icon, int size)
{
    QPixmap best;
    int bestWidth = 0;
    for (const QSize& available : icon.availableSizes()) {
        if (available.width() == size)
            return icon.pixmap(available);

        // With widths 16, 32 and 48 and a wanted 40, 16 is taken, then 32 replaces it, and 48 is
        // passed over. Of equal widths the last one wins.
        const bool isCloser = available.width() < size && available.width() >= bestWidth;
        if (isCloser)
            bestWidth = available.width();
        // A first picture that is too wide is kept as a fallback while bestWidth stays 0, so a
        // narrower one found later still replaces it. For a wanted 10 among 16 and 32, the 16
        // remains.
        if (isCloser || best.isNull())
            best = icon.pixmap(available);
    }
    return best;
}

} // namespace VUVUreUtils

namespace VUVUre {

ImageTypes imageTypeOfFile(const std::wstring& path)
{
    return typeOfExtension(QFileInfo(toQString(path)).completeSuffix());
}

QPixmap decodePicture(const std::wstring& path, int iconSize)
{
    if (imageTypeOfFile(path) == ImageTypes::Ico)
        return VUVUreUtils::SelectIcon(QIcon(toQString(path)), iconSize);
    return QPixmap(toQString(path));
}

QPixmap decodePicture(const unsigned char* data, int length, ImageTypes type, std::optional<int> iconSize)
{
    if (!hasBytes(data, length))
        return {};
    if (type == ImageTypes::Ico && iconSize)
        return decodeIcon(data, length, *iconSize);

    QPixmap picture;
    // Naming the format ties Qt to that reader, so bytes of another format fail even if Qt could
    // read them.
    picture.loadFromData(data, static_cast<uint>(length), VUVUreUtils::ImageTypeToStr(type).c_str());
    return picture;
}

QImage decodePicture(const unsigned char* data, int length)
{
    return hasBytes(data, length) ? QImage::fromData(data, length) : QImage();
}

} // namespace VUVUre
