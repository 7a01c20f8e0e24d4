#include "devhost/siblings/document_process.h"

#include "devhost/core/entry_table.h"
#include "devhost/core/strings.h"
#include "devhost/editor/document.h"
#include "devhost/pdf/properties.h"
#include "sdk/entries/siblings.h"

namespace devhost {

void bindDocumentProcess(EntryTable& table)
{
    table.bind<DocProcessExtGetDocProperty>([](Document* document, const char* key, _t_ZT_WideString** out) {
        assign(out, document ? pdf::documentProperty(*document->pdf(), key) : QString());
    });
}

} // namespace devhost
