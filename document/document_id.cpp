#include "common/host_strings.h"
#include "document/open_documents.h"
#include "document/services.h"

std::string CAiAsstUtils::GetDocID(_t_ZK_Document* document)
{
    return document ? Common::ToString(filePathOf(document)) : std::string();
}

_t_ZK_Document* CAiAsstUtils::GetDocFromID(const std::string& id)
{
    for (_t_ZK_Document* document : openDocuments()) {
        if (GetDocID(document) == id)
            return document;
    }
    return nullptr;
}
