/*
 * Reads a page's box, size and view matrix from its dictionary, and has MuPDF draw it on demand.
 * engine() throws until load() has succeeded, and the drawing functions rely on that check.
 * render() goes through loadNative() and shows annotations, whereas runContents() and
 * processContents() work from the dictionary's contents alone.
 */
#include "devhost/pdf/page.h"

#include "devhost/pdf/document.h"
#include "devhost/pdf/engine.h"
#include "devhost/pdf/objects.h"
#include "devhost/pdf/page_tree.h"

using namespace devhost;
using namespace devhost::pdf;

namespace {

constexpr qreal kMaxPixels = 100e6;

} // namespace

Page::_t_ZPD_Page(Document& document, int index)
{
    load(&document, document.pageDictionary(index));
}

void Page::load(Document* document, Object* dictionary)
{
    // The extras were made from the old page, so they go even when nothing new is loaded.
    m_extras.clear();
    m_document = document;
    m_dictionary = nullptr;
    if (!document || !dictionary)
        return;
    attempt([&] {
        fz_rect box;
        fz_matrix toView;
        document->engine().call(pdf_page_obj_transform, dictionary->value, &box, &toView);
        // The box turns with the page: 612 by 792 with a Rotate of 90 gives a view of 792 by 612.
        const fz_rect view = fz_transform_rect(box, toView);
        m_box = toRect(box);
        m_toView = toMatrix(toView);
        m_size = QSizeF(view.x1 - view.x0, view.y1 - view.y0);
        // Set last, since isLoaded() tests it: if the transform throws, the page stays not loaded.
        m_dictionary = dictionary;
    });
}

QTransform Page::toView() const
{
    return {m_toView.a, m_toView.b, m_toView.c, m_toView.d, m_toView.e, m_toView.f};
}

Matrix Page::matrix() const
{
    // Applied after m_toView: with a height of 792, a point at the top of the view, y 0, goes to
    // 792.
    const fz_matrix upsideDown{1, 0, 0, -1, 0, static_cast<float>(m_size.height())};
    return toMatrix(fz_concat(toNative(m_toView), upsideDown));
}

QImage Page::render(qreal scale) const
{
    const QSizeF pixels = (m_size * scale).expandedTo({1, 1});
    // Put as a negation so that a scale that is not a number is refused too.
    if (!(scale > 0 && pixels.width() * pixels.height() <= kMaxPixels))
        return {};
    QImage image(pixels.toSize(), QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::white);

    return attempt([&] {
        const Ref<pdf_page> page = loadNative();
        // The pixmap draws straight into the image's memory, so the image must outlive it and have
        // the same layout: RGB and premultiplied alpha.
        const Ref<fz_pixmap> pixmap =
            engine().make(fz_new_pixmap_with_data, engine().call(fz_device_rgb), image.width(), image.height(), nullptr,
                          true, image.bytesPerLine(), image.bits());
        const Ref<fz_device> device = engine().make(fz_new_draw_device, fz_identity, pixmap);
        const auto factor = static_cast<float>(scale);
        // Of a damaged page, what could be drawn is shown.
        attempt([&] { engine().call(pdf_run_page, page, device, fz_scale(factor, factor), nullptr); });
        // Closing flushes what the device still holds, so it comes before the image is converted.
        attempt([&] { engine().call(fz_close_device, device); });
        return image.convertToFormat(QImage::Format_RGB32);
    });
}

const Engine& Page::engine() const
{
    if (!isLoaded())
        throw Error("The page is not loaded");
    return m_document->engine();
}

pdf_obj* Page::resources() const
{
    return engine().call(pdf_dict_get_inheritable, m_dictionary->value, PDF_NAME(Resources));
}

void Page::runContents(fz_device* device, Matrix matrix, const std::function<void(pdf_processor&)>& prepare) const
{
    const Engine& pdf = engine();
    const Ref<fz_default_colorspaces> colorSpaces = pdf.make(fz_new_default_colorspaces);
    const Ref<pdf_processor> processor =
        pdf.make(pdf_new_run_processor, device, toNative(matrix), "View", nullptr, colorSpaces, nullptr);
    if (prepare)
        prepare(*processor);
    processContents(processor);
}

void Page::processContents(pdf_processor* processor) const
{
    const Engine& pdf = engine();
    pdf_obj* contents = pdf.call(pdf_dict_get, m_dictionary->value, PDF_NAME(Contents));
    pdf.call(pdf_process_contents, processor, m_document->native(), resources(), contents, nullptr);
    pdf.call(pdf_close_processor, processor);
}

Ref<pdf_page> Page::loadNative() const
{
    // MuPDF puts a copy in place of a direct annotation as it loads the page. One that has a handle becomes an object
    // of its own first, so that the handle stays the listed one.
    pdf_obj* list = engine().call(pdf_dict_get, m_dictionary->value, PDF_NAME(Annots));
    // Without the entry the length is 0. Putting a reference in an item's place keeps the length,
    // so the indexes hold.
    for (int i = 0; i < engine().call(pdf_array_len, list); ++i) {
        pdf_obj* item = engine().call(pdf_array_get, list, i);
        if (engine().call(pdf_is_dict, item) && !engine().call(pdf_is_indirect, item))
            m_document->objects().makeIndirectIfHandled(item);
    }
    return engine().make(pdf_load_page, m_document->native(), m_document->pageTree().indexOf(m_dictionary->number));
}
