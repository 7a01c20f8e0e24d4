#include "devhost/core/bitmaps.h"

#include "devhost/core/entry_table.h"
#include "sdk/entries/bitmaps.h"

#include <QBuffer>

#include <algorithm>

namespace devhost {
namespace {

/// Encoded files are handed out as bare bytes, and are counted under this name.
struct EncodedFile {
};

template<typename Holder>
Holder* newHolder(const QImage& image)
{
    if (image.isNull())
        return nullptr;
    auto* holder = create<Holder>();
    holder->image = image;
    return holder;
}

_t_ZT_Bitmap* cloneRect(_t_ZT_Bitmap* bitmap, const sdk::IntRect* rect)
{
    const QImage& image = bitmap->image;
    const int left = std::clamp(rect->left, 0, image.width());
    const int right = std::clamp(rect->right, 0, image.width());
    const int bottom = std::clamp(rect->bottom, 0, image.height());
    const int top = std::clamp(rect->top, 0, image.height());
    if (left >= right || bottom >= top)
        return nullptr;
    return newBitmap(image.copy(left, image.height() - top, right - left, top - bottom));
}

bool encode(_t_ZT_Bitmap* bitmap, unsigned char** bytes, int* size, int /*format*/, int /*options*/)
{
    QBuffer file;
    if (!bitmap || !bitmap->image.save(&file, "PNG"))
        return false;
    *size = file.data().size();
    *bytes = new unsigned char[static_cast<std::size_t>(*size)];
    std::copy_n(file.data().constData(), *size, *bytes);
    ++liveObjectCounter(typeid(EncodedFile));
    return true;
}

void freeEncoded(unsigned char* bytes)
{
    if (bytes)
        --liveObjectCounter(typeid(EncodedFile));
    delete[] bytes;
}

} // namespace

_t_ZT_Bitmap* newBitmap(const QImage& image)
{
    return newHolder<_t_ZT_Bitmap>(image);
}

_t_ZT_DIBSource* newDibSource(const QImage& image)
{
    return newHolder<_t_ZT_DIBSource>(image);
}

void bindBitmaps(EntryTable& table)
{
    table.bind<HostBitmapNew>(create<_t_ZT_Bitmap>);
    table.bind<HostBitmapDestroy>(destroy<_t_ZT_Bitmap>);
    table.bind<HostBitmapGetWidth>([](_t_ZT_Bitmap* bitmap) { return bitmap->image.width(); });
    table.bind<HostBitmapGetHeight>([](_t_ZT_Bitmap* bitmap) { return bitmap->image.height(); });
    table.bind<HostBitmapLoadSource>([](_t_ZT_Bitmap* bitmap, _t_ZT_DIBSource* source) {
        bitmap->image = source ? source->image : QImage();
        return !bitmap->image.isNull();
    });
    table.bind<HostBitmapCloneRect>(cloneRect);
    table.bind<HostBitmapDeviceGetPainter>(
        [](_t_ZT_BitmapDevice* device) { return device ? device->painter : nullptr; });
    table.bind<HostDibSourceRelease>(destroy<_t_ZT_DIBSource>);
    table.bind<HostCodecEncodeBitmap>(encode);
    table.bind<HostCodecFreeBuffer>(freeEncoded);
}

} // namespace devhost
