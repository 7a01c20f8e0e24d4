#include "common/host_strings.h"
#include "document/services.h"
#include "sdk/entries/app.h"
#include "sdk/entries/document.h"

std::string CAiAsstUtils::GetDocID(_t_ZK_Document* document)
{
    return document ? Common::ToString(sdk::wideResult(HostDocumentGetFilePath, document)) : std::string();
}

_t_ZK_Document* CAiAsstUtils::GetDocFromID(const std::string& id)
{
    const int count = HostAppCountDocuments();
    for (int index = 0; index < count; ++index) {
        _t_ZK_Document* document = HostAppGetDocument(index);
        if (GetDocID(document) == id)
            return document;
    }
    return nullptr;
}
