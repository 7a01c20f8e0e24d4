#include "common/pdf_pages.h"
#include "document/services.h"
#include "sdk/entries/app.h"
#include "sdk/entries/pdf_document.h"
#include "sdk/entries/pdf_objects.h"
#include "sdk/entries/siblings.h"

namespace {

_t_ZPD_Object* catalogOf(_t_ZPD_Document* pdf)
{
    return pdf ? HostPdfDocumentGetRoot(pdf) : nullptr;
}

} // namespace

int CAiAsstUtils::RemoveWaterMark(_t_ZPD_Document* pdf)
{
    if (!pdf || !HostAppIsEditingEdition())
        return kWatermarksKept;

    HostPluginLoad(PageFormatExt.plugin);
    const auto removeWatermark = PageFormatExtRemoveWatermark.in(sdk::findTable(PageFormatExt));
    if (!removeWatermark)
        return kWatermarksKept;

    const int status = removeWatermark(pdf, "");
    if (status == 0)
        return kWatermarksRemoved;
    return status == kWatermarkStatusPassedOn ? status : kWatermarksKept;
}

bool CAiAsstUtils::RemoveAnnots(_t_ZPD_Document* pdf)
{
    const int pageCount = pdf ? HostPdfDocumentGetPageCount(pdf) : 0;
    for (int index = 0; index < pageCount; ++index) {
        const sdk::PdfPage page = loadPage(pdf, index);
        const sdk::PdfAnnotList annotations(HostPdfAnnotListCreate(page));
        HostPdfAnnotListRemoveAll(annotations);
    }
    return true;
}

bool CAiAsstUtils::RemoveBookmarks(_t_ZPD_Document* pdf)
{
    _t_ZPD_Object* root = catalogOf(pdf);
    _t_ZPD_Object* catalog = root ? HostPdfObjectGetDict(root) : nullptr;
    if (catalog && HostPdfDictGetDict(catalog, "Outlines"))
        HostPdfDictRemoveKey(catalog, "Outlines");
    return catalog != nullptr;
}

bool CAiAsstUtils::RemoveStructTree(_t_ZPD_Document* pdf)
{
    _t_ZPD_Object* catalog = catalogOf(pdf);
    if (catalog && HostPdfDictHasKey(catalog, "StructTreeRoot"))
        HostPdfDictRemoveKey(catalog, "StructTreeRoot");
    return catalog != nullptr;
}
