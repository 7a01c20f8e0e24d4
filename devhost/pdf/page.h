#pragma once

#include "devhost/core/geometry.h"
#include "devhost/core/live_objects.h"
#include "devhost/pdf/extras.h"
#include "devhost/pdf/native.h"
#include "devhost/pdf/page_text.h"

#include <QImage>
#include <QSizeF>
#include <QTransform>

#include <functional>

/// A page of a document, known in the host as devhost::pdf::Page. It is cheap to make, and must go before its document.
///
/// Page space is the PDF's own, with y growing upwards. The view is the page as it is shown: cropped and rotated, in
/// points from its upper left corner.
struct _t_ZPD_Page : devhost::Counted<_t_ZPD_Page> {
    _t_ZPD_Page() = default;
    /// Not loaded when the document has no such page.
    _t_ZPD_Page(devhost::pdf::Document& document, int index);
    Q_DISABLE_COPY_MOVE(_t_ZPD_Page)

    void load(devhost::pdf::Document* document, devhost::pdf::Object* dictionary);
    bool isLoaded() const { return m_dictionary != nullptr; }
    devhost::pdf::Document* document() const { return m_document; }
    devhost::pdf::Object* dictionary() const { return m_dictionary; }

    /// The visible box in page space.
    devhost::Rect box() const { return m_box; }
    /// The size of the view.
    QSizeF size() const { return m_size; }
    /// Maps page space to the view.
    QTransform toView() const;
    /// The same, but to a view whose origin is its lower left corner.
    devhost::Matrix matrix() const;

    /// The view with its annotations, on white, at \p scale pixels to the point. Null on failure.
    QImage render(qreal scale) const;
    /// Read when first asked for.
    const devhost::pdf::PageText& text() { return extra<devhost::pdf::PageText>(); }

    /// The page's one \p T, which is made from a reference to the page and kept until the page is loaded again.
    template<typename T>
    T& extra()
    {
        return m_extras.get<T>(*this);
    }

    /// \name For devhost/pdf/
    /// These throw, also when the page is not loaded.
    /// @{
    const devhost::pdf::Engine& engine() const;
    /// toView() in the form that MuPDF's matrices convert to.
    devhost::Matrix viewMatrix() const { return m_toView; }
    /// The page's own or inherited resources; may be null.
    pdf_obj* resources() const;
    /// Draws the contents, without annotations, in page space mapped by \p matrix. It does not close the device.
    /// \p prepare may hook into the operators before they run.
    void runContents(fz_device* device, devhost::Matrix matrix,
                     const std::function<void(pdf_processor&)>& prepare = {}) const;
    /// Feeds the operators of the contents to \p processor, and closes it.
    void processContents(pdf_processor* processor) const;
    /// MuPDF's own page, with the annotations as they are now. Finding it takes a walk through the page tree.
    devhost::pdf::Ref<pdf_page> loadNative() const;
    /// @}

private:
    devhost::pdf::Document* m_document = nullptr;
    devhost::pdf::Object* m_dictionary = nullptr;
    devhost::Rect m_box;
    devhost::Matrix m_toView;
    QSizeF m_size{0, 0};
    devhost::pdf::Extras m_extras;
};
