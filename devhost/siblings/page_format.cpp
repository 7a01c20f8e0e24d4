#include "devhost/siblings/page_format.h"

#include "devhost/core/entry_table.h"
#include "devhost/pdf/watermarks.h"
#include "sdk/entries/siblings.h"

namespace devhost {

void bindPageFormat(EntryTable& table)
{
    table.bind<PageFormatExtRemoveWatermark>([](pdf::Document* document, const char*) {
        constexpr int kFailed = 1;
        return document && pdf::removeWatermarks(*document) ? 0 : kFailed;
    });
}

} // namespace devhost
