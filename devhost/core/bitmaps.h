#pragma once

#include "devhost/core/live_objects.h"

#include <QImage>

class QPainter;

struct _t_ZT_Bitmap : devhost::Counted<_t_ZT_Bitmap> {
    QImage image;
};

/// Decoded pixels on their way into a bitmap.
struct _t_ZT_DIBSource : devhost::Counted<_t_ZT_DIBSource> {
    QImage image;
};

/// A surface that the host is painting on.
struct _t_ZT_BitmapDevice {
    QPainter* painter = nullptr;
};

namespace devhost {

class EntryTable;

/// New objects for an entry to hand to its caller; null for a null image.
_t_ZT_Bitmap* newBitmap(const QImage& image);
_t_ZT_DIBSource* newDibSource(const QImage& image);

/// Bitmaps, and their encoding. The only format is PNG.
void bindBitmaps(EntryTable& table);

} // namespace devhost
