#include "devhost/siblings/ocr.h"

#include "devhost/core/entry_table.h"
#include "sdk/entries/siblings.h"

namespace devhost {

void bindOcr(EntryTable& table)
{
    constexpr int kNoEngine = 1;
    table.answer<OcrExtRecognize>(false);
    table.answer<OcrExtGetLastError>(kNoEngine);
}

} // namespace devhost
