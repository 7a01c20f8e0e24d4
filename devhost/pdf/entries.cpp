/*
 * Passes the one table through each group of PDF entries, which add their own to it.
 */
#include "devhost/pdf/entries.h"

#include "devhost/pdf/binding.h"

namespace devhost {

void bindPdf(EntryTable& table)
{
    pdf::bindContents(table);
    pdf::bindDocuments(table);
    pdf::bindFiles(table);
    pdf::bindObjects(table);
    pdf::bindPages(table);
    pdf::bindTextEnhancer(table);
}

} // namespace devhost
