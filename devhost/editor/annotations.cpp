/*
 * Gives the plug-in handles for the annotations of a page and carries out its calls on the PDF
 * dictionaries behind them. Lookups, insertions and popups go through handleOf(), which keeps one
 * handle per dictionary in a map attached to the PDF page, so the same annotation is answered with
 * the same pointer. The property entries then work on the handle's pdf member.
 */
#include "devhost/editor/annotations.h"

#include "devhost/core/dates.h"
#include "devhost/core/entry_table.h"
#include "devhost/core/strings.h"
#include "devhost/editor/page.h"
#include "devhost/pdf/annotation.h"
#include "sdk/entries/annotations.h"

#include <map>

struct _t_ZK_AnnotMgr {
};

struct _t_ZK_PopupAnnot {
};

/// It serves as a popup's handle too.
struct _t_ZK_Annot : _t_ZK_PopupAnnot {
    devhost::Page* page;
    devhost::pdf::Annotation pdf;
};

namespace devhost {
namespace {

using Annotation = _t_ZK_Annot;

constexpr char kAuthorKey[] = "T";
constexpr char kModifiedKey[] = "M";

/// The handles that were given out for one page.
struct Handles {
    explicit Handles(const pdf::Page&) {}
    // Map nodes do not move, so the addresses given out stay valid while more handles are added.
    std::map<pdf::Object*, Annotation> byDictionary;
};

Annotation* handleOf(Page* page, pdf::Object* dictionary)
{
    // Null passes through, so that callers can hand over the result of a lookup that found
    // nothing.
    if (!dictionary)
        return nullptr;
    auto& handles = page->pdfPage()->extra<Handles>().byDictionary;
    // try_emplace() leaves an existing entry alone, so asking twice for a dictionary gives the
    // same address.
    return &handles.try_emplace(dictionary, Annotation{{}, page, {dictionary}}).first->second;
}

/// Both give the handle of the dictionary as the page lists it, whichever handle of it they are given.
Annotation* find(Page* page, pdf::Object* dictionary)
{
    return handleOf(page, pdf::findAnnotation(*page->pdfPage(), dictionary));
}

Annotation* insert(Page* page, pdf::Object* dictionary, int index)
{
    // A page handle outlives its page, so a deleted page has to be refused here.
    if (page->index() == Page::kDeleted)
        return nullptr;
    return handleOf(page, pdf::insertAnnotation(*page->pdfPage(), dictionary, index));
}

void bindPageLists(EntryTable& table)
{
    table.bind<HostPageAddAnnot>([](Page* page, const char* subtype, Rect rect) {
        return insert(page, pdf::createAnnotation(*page->pdfPage(), subtype, rect), -1);
    });
    table.bind<HostPageAddAnnotFromDict>(insert);
    table.bind<HostPageFindAnnotByDict>(find);
    // Only the PDF loses the annotation. Its entry in the handle map is not erased here.
    table.bind<HostPageRemoveAnnot>([](Page* page, Annotation* annotation, int) {
        pdf::removeAnnotation(*page->pdfPage(), annotation->pdf.dictionary);
    });
    table.bind<HostPageEntry30>([](Page* page, int, Annotation*) { page->invalidate(); });
}

void bindProperties(EntryTable& table)
{
    table.bind<HostAnnotGetPage>([](Annotation* annotation) { return annotation->page; });
    table.bind<HostAnnotGetPdfAnnot>([](Annotation* annotation) { return annotation ? &annotation->pdf : nullptr; });
    table.bind<HostAnnotSetFlags>([](Annotation* annotation, quint32 flags) { annotation->pdf.setFlags(flags); });
    table.bind<HostAnnotSetTitle>([](Annotation* annotation, _t_ZT_WideString* title) {
        annotation->pdf.setText(kAuthorKey, QString::fromStdWString(title->text));
    });

    table.bind<HostMarkupAnnotEntry5>([](Annotation* annotation) {
        annotation->pdf.setText(kModifiedKey, currentPdfDate());
        annotation->pdf.updateAppearance();
    });
    // The date is stored as its text, and the next entry reads it back in the same form. Without a
    // date the old one stays.
    table.bind<HostMarkupAnnotEntry6>([](Annotation* annotation, _t_ZT_LumenDateTime* date) {
        if (date)
            annotation->pdf.setText(kModifiedKey, date->text);
    });
    table.bind<HostMarkupAnnotEntry7>(
        [](Annotation* annotation, _t_ZT_LumenDateTime** out) { (*out)->text = annotation->pdf.text(kModifiedKey); });
}

void bindPopups(EntryTable& table)
{
    table.bind<HostMarkupAnnotGetPopup>([](Annotation* annotation, bool create) {
        // popup() is asked again after the creation, so the handle is for whatever the annotation
        // has by then, or null if it has none.
        if (create && !annotation->pdf.popup())
            annotation->pdf.createPopup(*annotation->page->pdfPage());
        return handleOf(annotation->page, annotation->pdf.popup());
    });
    // The cast holds because popup handles too are made by handleOf() as full annotations. The
    // answer is the popup's own handle, not that of its note.
    table.bind<HostPopupAnnotGetAnnot>([](_t_ZK_PopupAnnot* popup) { return static_cast<Annotation*>(popup); });

    // Popups are there for other viewers. This one shows a note's text in the comments panel.
    table.ignore<HostPopupAnnotEntry4, HostPopupAnnotEntry5, HostPopupAnnotEntry8, HostPopupAnnotEntry9,
                 HostPopupAnnotEntry10>();
}

} // namespace

void bindAnnotations(EntryTable& table)
{
    bindPageLists(table);
    bindProperties(table);
    bindPopups(table);

    // The comments panel follows the pages by itself, and annotations cannot be selected.
    static _t_ZK_AnnotMgr manager;
    table.answer<HostAnnotMgrGet>(&manager);
    table.ignore<HostAnnotMgrEntry3, HostAnnotMgrEntry4, HostAnnotMgrEntry6, HostAnnotMgrEntry8>();
    table.ignore<HostDocumentEntry84, HostDocumentEntry120, HostDocumentEntry121>();
}

} // namespace devhost
