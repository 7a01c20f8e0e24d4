/*
 * Tests whether the catalog's PageLayout name begins with "Two", as TwoColumnLeft and TwoPageRight
 * do; a missing entry reads as an empty name.
 */
#include "devhost/pdf/page_layout.h"

#include "devhost/pdf/document.h"
#include "devhost/pdf/engine.h"

namespace devhost::pdf {

bool wantsTwoColumns(const Document& document)
{
    const Engine& engine = document.engine();
    return attempt([&] {
        pdf_obj* layout = engine.call(pdf_dict_getp, engine.call(pdf_trailer, document.native()), "Root/PageLayout");
        return QByteArray(engine.call(pdf_to_name, layout)).startsWith("Two");
    });
}

} // namespace devhost::pdf
