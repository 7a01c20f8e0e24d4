/*
 * Connects the host's page, text-page and annotation entries to Page, PageText and the annotation
 * handles. A text page or annotation list is a small object that points to its page, and the work
 * is done on that page when an entry asks for it. Text is read through the page, so text pages of
 * the same page share one PageText, while each keeps its own last search result. Searching takes
 * two steps: counting the ranges in a rectangle stores them, and fetching by index reads what was
 * stored.
 */
#include "devhost/core/strings.h"
#include "devhost/pdf/annotation.h"
#include "devhost/pdf/binding.h"
#include "devhost/pdf/objects.h"
#include "devhost/pdf/page.h"
#include "sdk/entries/pdf_page.h"

/// A page's text and objects are each read when they are first asked for, so there is nothing to choose.
struct _t_ZPD_ParseOptions : devhost::Counted<_t_ZPD_ParseOptions> {
};

// Does not own the page, which must outlive it.
struct _t_ZPD_TextPage : devhost::Counted<_t_ZPD_TextPage> {
    devhost::pdf::Page* page = nullptr;
    std::vector<devhost::pdf::PageText::Range> ranges; ///< Those of the rectangle that was asked for last.
};

// Holds no annotations itself: the entries that take a list work on the page's dictionary.
struct _t_ZPD_AnnotList : devhost::Counted<_t_ZPD_AnnotList> {
    devhost::pdf::Page* page = nullptr;
};

namespace devhost::pdf {
namespace {

using TextPage = _t_ZPD_TextPage;

constexpr int kNotLoaded = -1;

void bindPage(EntryTable& table)
{
    table.bind<HostPdfPageNew>(create<Page>);
    table.bind<HostPdfPageDestroy>(destroy<Page>);
    bindGuarded<HostPdfPageLoad>(
        table, [](Page* page, Document* document, Object* dictionary, bool) { page->load(document, dictionary); });
    // This binding tests for a null page itself. A loaded page reports the same state even after
    // its text has been read, because parsing is no separate step here.
    table.bind<HostPdfPageGetParseState>(
        [](Page* page) { return page && page->isLoaded() ? sdk::kPageNotParsed : kNotLoaded; });
    table.ignore<HostPdfPageParseContents>(); // Done on demand.
    bindGuarded<HostPdfPageGetDocument>(table, [](Page* page) { return page->document(); });
    bindGuarded<HostPdfPageGetDict>(table, [](Page* page) { return page->dictionary(); });
    bindGuarded<HostPdfPageGetBBox>(table, [](Page* page) { return page->box(); });
    bindGuarded<HostPdfPageGetWidth>(table, [](Page* page) { return static_cast<float>(page->size().width()); });
    bindGuarded<HostPdfPageGetHeight>(table, [](Page* page) { return static_cast<float>(page->size().height()); });
    bindGuarded<HostPdfPageGetMatrix>(table, [](Page* page) { return page->matrix(); });

    table.bind<HostPdfParseOptionsNew>([](bool, int, int, int) { return create<_t_ZPD_ParseOptions>(); });
    table.bind<HostPdfParseOptionsDestroy>(destroy<_t_ZPD_ParseOptions>);
}

void bindTextPage(EntryTable& table)
{
    bindGuarded<HostTextPageNew>(table, [](Page* page, int) { return createFor<TextPage>(page); });
    bindGuarded<HostTextPageNewWithFlags>(table, [](Page* page, quint32) { return createFor<TextPage>(page); });
    table.bind<HostTextPageDestroy>(destroy<TextPage>);
    table.bind<HostTextPageEntry3>([](TextPage* text) { return text && text->page->isLoaded() ? 0 : kNotLoaded; });
    table.ignore<HostTextPageParse>(); // Done on demand.
    bindGuarded<HostTextPageGetText>(table, [](TextPage* text, int start, int count, _t_ZT_WideString** out) {
        assign(out, text->page->text().text(start, count));
    });
    bindGuarded<HostTextPageCountRangesInRect>(
        table, [](TextPage* text, float left, float top, float right, float bottom) {
            // The entry passes top before bottom, but Rect takes left, bottom, right, top. The new
            // ranges replace those of the previous call, so indexes from an earlier rectangle no
            // longer apply.
            text->ranges = text->page->text().rangesIn({left, bottom, right, top});
            return static_cast<int>(text->ranges.size());
        });
    bindGuarded<HostTextPageGetRangeInRect>(table, [](TextPage* text, int index, int* start, int* count) {
        // at() throws for an index past the end, and for a negative one too, which becomes a huge
        // number in the cast. Before the first count there are no ranges, so every index throws.
        const PageText::Range range = text->ranges.at(static_cast<std::size_t>(index));
        *start = range.start;
        *count = range.count;
    });
}

void bindAnnotations(EntryTable& table)
{
    bindGuarded<HostPdfAnnotGetDict>(table, [](_t_ZPD_Annot* annotation) { return annotation->dictionary; });
    bindGuarded<HostPdfAnnotGetRect>(table, [](_t_ZPD_Annot* annotation) { return annotation->rect(); });

    bindGuarded<HostPdfAnnotListCreate>(table, createFor<_t_ZPD_AnnotList>);
    table.bind<HostPdfAnnotListDestroy>(destroy<_t_ZPD_AnnotList>);
    bindGuarded<HostPdfAnnotListRemoveAll>(table, [](_t_ZPD_AnnotList* list) {
        // engine() throws for a page that is not loaded before its dictionary is followed. The
        // whole entry goes, so loadNative() then finds no list to walk.
        list->page->engine().call(pdf_dict_del, list->page->dictionary()->value, PDF_NAME(Annots));
    });
}

} // namespace

void bindPages(EntryTable& table)
{
    bindPage(table);
    bindTextPage(table);
    bindAnnotations(table);
}

} // namespace devhost::pdf
