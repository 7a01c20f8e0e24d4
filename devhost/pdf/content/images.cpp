#include "devhost/pdf/content/images.h"

#include "devhost/pdf/document.h"
#include "devhost/pdf/objects.h"

#include <map>

namespace devhost::pdf {
namespace {

constexpr qint64 kMostPixels = 100'000'000;

QImage copyOf(const fz_pixmap& pixmap, QImage::Format format)
{
    return QImage(pixmap.samples, pixmap.w, pixmap.h, static_cast<int>(pixmap.stride), format).copy();
}

QImage decode(const Engine& engine, fz_image* image)
{
    if (qint64{image->w} * image->h > kMostPixels)
        return {};
    const Ref<fz_pixmap> pixmap = engine.make(fz_get_unscaled_pixmap_from_image, image);
    if (!pixmap->colorspace) {
        // A stencil, which becomes black on white.
        QImage stencil = copyOf(*pixmap, QImage::Format_Grayscale8);
        stencil.invertPixels();
        return stencil;
    }
    const Ref<fz_pixmap> rgb = engine.make(fz_convert_pixmap, pixmap, engine.call(fz_device_rgb), nullptr, nullptr,
                                           fz_default_color_params, true);
    return copyOf(*rgb, rgb->alpha ? QImage::Format_RGBA8888_Premultiplied : QImage::Format_RGB888);
}

struct LoadedImages {
    explicit LoadedImages(Document&) {}
    std::map<Object*, std::shared_ptr<_t_ZPD_Image>> byStream;
};

} // namespace

std::shared_ptr<_t_ZPD_Image> makeImage(const Engine& engine, fz_image* image, Object* stream)
{
    const std::shared_ptr<fz_image> kept = engine.make(fz_keep_image, image);
    auto made = std::make_shared<_t_ZPD_Image>();
    made->stream = stream;
    made->decode = [&engine, kept] { return attempt([&] { return decode(engine, kept.get()); }); };
    return made;
}

_t_ZPD_Image* loadImage(Document& document, Object* stream)
{
    const Engine& engine = document.engine();
    if (!stream || engine.call(pdf_dict_get, stream->value, PDF_NAME(Subtype)) != PDF_NAME(Image))
        return nullptr;
    std::shared_ptr<_t_ZPD_Image>& image = document.extra<LoadedImages>().byStream[stream];
    if (!image)
        image = makeImage(engine, engine.make(pdf_load_image, document.native(), stream->value), stream);
    return image.get();
}

} // namespace devhost::pdf
