#include "document/open_documents.h"

#include "sdk/entries/app.h"
#include "sdk/entries/document.h"
#include "sdk/entries/pdf_document.h"
#include "sdk/strings.h"

#include <algorithm>

std::vector<_t_ZK_Document*> openDocuments()
{
    std::vector<_t_ZK_Document*> documents;
    for (int index = 0, count = HostAppCountDocuments(); index < count; ++index)
        documents.push_back(HostAppGetDocument(index));
    return documents;
}

bool isOpen(_t_ZK_Document* document)
{
    const std::vector<_t_ZK_Document*> documents = openDocuments();
    return std::find(documents.begin(), documents.end(), document) != documents.end();
}

std::wstring filePathOf(_t_ZK_Document* document)
{
    return sdk::wideResult(HostDocumentGetFilePath, document);
}

int pageCountOf(_t_ZK_Document* document)
{
    _t_ZPD_Document* pdf = document ? HostDocumentGetPdfDoc(document) : nullptr;
    return pdf ? HostPdfDocumentGetPageCount(pdf) : 0;
}
