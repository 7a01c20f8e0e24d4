#include "common/pdf_pages.h"

#include "sdk/entries/app.h"
#include "sdk/entries/document.h"
#include "sdk/entries/pdf_document.h"

sdk::PdfPage loadPage(_t_ZPD_Document* pdf, int index)
{
    _t_ZPD_Object* dictionary = HostPdfDocumentGetPage(pdf, index);
    sdk::PdfPage page(HostPdfPageNew());
    HostPdfPageLoad(page, pdf, dictionary, true);
    return page;
}

bool parsePage(_t_ZPD_Page* page, _t_ZPD_ParseOptions* options)
{
    if (HostPdfPageGetParseState(page) != sdk::kPageNotParsed)
        return false;
    HostPdfPageParseContents(page, options);
    return true;
}

_t_ZPD_Document* activePdf()
{
    _t_ZK_Document* document = HostAppGetActiveDocument();
    return document ? HostDocumentGetPdfDoc(document) : nullptr;
}
