/*
 * Adds blank pages and turns existing ones by writing to page dictionaries, with engine errors
 * turned into a false result. Both functions reach pages through the document's page tree.
 */
#include "devhost/pdf/page_edits.h"

#include "devhost/pdf/document.h"
#include "devhost/pdf/engine.h"
#include "devhost/pdf/page_tree.h"

namespace devhost::pdf {

bool insertBlankPage(Document& document, int index, QSizeF size)
{
    const Engine& engine = document.engine();
    return attempt([&] {
        const fz_rect box{0, 0, static_cast<float>(size.width()), static_cast<float>(size.height())};
        const Ref<pdf_obj> page = engine.make(pdf_add_new_dict, document.native(), 0);
        engine.call(pdf_dict_put, page, PDF_NAME(Type), PDF_NAME(Page));
        engine.call(pdf_dict_put_rect, page, PDF_NAME(MediaBox), box);
        engine.call(pdf_dict_put_dict, page, PDF_NAME(Resources), 0);
        // Comes last, so that the tree never lists a page that is only partly filled in.
        document.pageTree().insert(index, page);
    });
}

bool rotatePages(Document& document, const std::vector<int>& indexes, int degrees)
{
    constexpr int kFullTurn = 360;
    const Engine& engine = document.engine();
    std::vector<std::pair<Ref<pdf_obj>, int>> turns;
    // Every page is read before any is written, so that a damaged one leaves them all as they were.
    const bool read = attempt([&] {
        for (const int index : indexes) {
            Ref<pdf_obj> page = referenceTo(engine, document.native(), document.pageTree().objectNumber(index));
            const int before = engine.call(pdf_to_int, engine.call(pdf_dict_get_inheritable, page, PDF_NAME(Rotate)));
            // Both parts are reduced before they are added, so the sum cannot overflow, and two
            // full turns keep it positive: 90 turned by -270 is 90 - 270 + 720 = 540, which gives
            // 180.
            turns.emplace_back(std::move(page), (before % kFullTurn + degrees % kFullTurn + 2 * kFullTurn) % kFullTurn);
        }
    });
    return read && attempt([&] {
               for (const auto& [page, after] : turns)
                   engine.call(pdf_dict_put_int, page.get(), PDF_NAME(Rotate), after);
           });
}

} // namespace devhost::pdf
