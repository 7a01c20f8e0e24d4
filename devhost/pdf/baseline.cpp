#include "devhost/pdf/baseline.h"

#include "devhost/pdf/document.h"
#include "devhost/pdf/engine.h"

namespace devhost::pdf {

bool extractBareText(const Document& document)
{
    return attempt([&document] {
        for (int i = 0; i < document.pageCount(); ++i)
            document.engine().make(fz_new_stext_page_from_page_number, &document.native()->super, i, nullptr);
    });
}

} // namespace devhost::pdf
