/*
 * Binds the plug-in's entries for the application, documents, pages and text selection to the
 * editor's objects. bindEditor() runs one function per group. Plain member calls go through
 * bindMember(), and entries that need a conversion or another check get a lambda. Lambdas that use
 * the editor or its events hold them by reference, so the editor must exist for as long as the
 * entries can be called. Result strings go through assign() into a string that the caller made.
 */
#include "devhost/core/containers.h"
#include "devhost/core/entry_table.h"
#include "devhost/core/strings.h"
#include "devhost/editor/editor.h"
#include "sdk/entries/annotations.h"
#include "sdk/entries/app.h"
#include "sdk/entries/document.h"
#include "sdk/entries/viewing.h"

#include <algorithm>

namespace devhost {
namespace {

using Out = _t_ZT_WideString**;

// Null gives an empty string, which spares the entries a check of their own.
QString text(const wchar_t* characters)
{
    return characters ? QString::fromWCharArray(characters) : QString();
}

/// Binds an entry to a member of the object that it takes first. A null object yields zero, null or nothing.
template<const auto& entry, auto member>
void bindMember(EntryTable& table)
{
    table.replace<entry>([](auto* object, auto... arguments) {
        using Result = decltype((object->*member)(arguments...));
        // Result() is valid for void too, so one expression serves getters and setters: on a null
        // document page() gives null, allows() gives false and setModified() does nothing.
        return object ? (object->*member)(arguments...) : Result();
    });
}

void bindApplication(EntryTable& table, Editor& editor)
{
    // Only shown documents count, so a hidden one cannot be reached by index.
    const auto count = [&editor] { return static_cast<int>(editor.documents().size()); };
    table.bind<HostAppCountDocuments>(count);
    table.bind<HostAppGetDocument>([&editor, count](int index) {
        return index >= 0 && index < count() ? editor.documents()[static_cast<std::size_t>(index)].get() : nullptr;
    });
    table.bind<HostAppGetActiveDocument>([&editor] { return editor.activeDocument(); });
    table.bind<HostAppEntry158>([&editor] { return editor.activeDocument(); });

    Events& events = editor.events();
    table.bind<HostAppRegisterAppEventHandler>([&events](const AppEvents* record) { events.add(record); });
    table.bind<HostAppRegisterDocEventHandler>([&events](const DocumentEvents* record) { events.add(record); });
    table.bind<HostAppRegisterPageOrganizerEventHandler>(
        [&events](const OrganizerEvents* record) { events.add(record); });

    table.bind<HostAppAddUndoItem>(
        [&editor](const wchar_t* title, Document* document, int, const _zk_undo_callbacks_* record) {
            UndoHistory nowhere; // Releases at once the step of a document that has been closed.
            (editor.isOpen(document) ? document->history() : nowhere).add(text(title), record);
        });

    table.ignore<HostAppEntry27>();  // Every tab holds a PDF.
    table.ignore<HostAppEntry351>(); // There is no other plug-in to open.
}

void bindOpeningAndSaving(EntryTable& table, Editor& editor)
{
    // A visible request is answered with the document already shown for that file, if there is
    // one, while a hidden one is read afresh.
    table.bind<HostDocumentOpenFile>([&editor](const wchar_t* path, const char* password, bool makeVisible, bool) {
        return editor.open(text(path), password, makeVisible ? Editor::Visibility::Shown : Editor::Visibility::Hidden);
    });
    table.bind<HostDocumentOpenWithParams>(
        [&editor](const wchar_t* path, sdk::OpenParameters) { return editor.open(text(path)); });
    table.bind<HostDocumentOpenPdfDoc>([&editor](_t_ZPD_Document* pdf, const wchar_t* title) -> Document* {
        if (!pdf)
            return nullptr;
        // From here on the PDF belongs to the document, and this shared pointer keeps the document
        // alive until the return, also when a handler closes it during add().
        const auto document = std::make_shared<Document>(std::unique_ptr<pdf::Document>(pdf));
        // Set before add(), so that handlers of the opening events see it. A null title leaves it
        // empty and does not fall back to the file name.
        document->setTitle(text(title));
        editor.add(document);
        return document
            .get(); // Even if it was closed at once: null would tell the caller that the PDF is still its own.
    });
    // The pointer needs no check here, as close() looks it up by address before it follows it.
    table.bind<HostDocumentClose>([&editor](Document* document, int, int, int) { editor.close(document); });
    table.bind<HostDocumentSave>([](Document* document, int, int, int, int) { return document && document->save(); });
    bindMember<HostDocumentIsModified, &Document::isModified>(table);
    bindMember<HostDocumentSetModified, &Document::setModified>(table);
    table.bind<HostDocumentEntry105>([&editor](Document* document) { return editor.isShown(document); });

    // A save never needs the document to be reopened, and nothing has to be done around one.
    table.ignore<HostDocumentEntry54, HostAppEntry25, HostDocumentEntry166, HostDocumentEntry10>();
}

void bindDocument(EntryTable& table)
{
    table.bind<HostDocumentGetFilePath>(
        [](Document* document, Out out) { assign(out, document ? document->path() : QString()); });
    table.bind<HostDocumentGetTitle>(
        [](Document* document, Out out) { assign(out, document ? document->title() : QString()); });
    table.bind<HostDocumentSetTitle>([](Document* document, const wchar_t* title) {
        if (document)
            document->setTitle(text(title));
    });
    bindMember<HostDocumentGetPdfDoc, &Document::pdf>(table);
    table.bind<HostDocumentGetParser>(
        [](Document* document) { return document ? document->pdf()->parser() : nullptr; });

    table.bind<HostDocumentIsProtected>([](Document* document) { return document && document->pdf()->isEncrypted(); });
    table.bind<HostDocumentGetPermissions>(
        [](Document* document) { return document ? document->pdf()->permissions() : 0; });
    // Both take a mask and demand every flag in it: with 4 and 8 granted, 12 passes and 20 does
    // not, because 16 is missing.
    bindMember<HostDocumentQueryPermission, &Document::allows>(table);
    bindMember<HostDocumentCheckPermission, &Document::allows>(table);
    table.ignore<HostDocumentEntry46>(); // No document is closed to the assistant.

    bindMember<HostDocumentGetPage, &Document::page>(table);
    bindMember<HostDocumentGetDocWindow, &Document::window>(table);
    bindMember<HostDocumentGetCurrentDocView, &Document::view>(table);
    // A document has one view, so 0 is the only index that gets an answer.
    table.bind<HostDocumentGetDocView>(
        [](Document* document, int index) { return document && index == 0 ? document->view() : nullptr; });
    bindMember<HostDocumentGetTextSelection, &Document::selection>(table);
}

void bindPages(EntryTable& table)
{
    bindMember<HostDocViewGetPageView, &DocView::pageView>(table);
    bindMember<HostDocViewGetCurrentPageView, &DocView::currentPageView>(table);
    bindMember<HostDocViewGotoPage, &DocView::goToPage>(table);
    table.ignore<HostDocViewEntry52>(); // Nothing has to be prepared for a note.

    table.bind<HostPageViewGetPage>([](_t_ZK_PageView* view) { return view ? view->page : nullptr; });
    bindMember<HostPageGetDocument, &Page::document>(table);
    bindMember<HostPageGetPdfPage, &Page::pdfPage>(table);
    table.ignore<HostPageIsParsed, HostPageParse>(); // Contents are read on demand.
    // The rectangles are not looked at, and the whole page is invalidated.
    table.bind<HostPageInvalidateRects>([](Page* page, int, _t_ZT_FloatRectArray*) {
        if (page)
            page->invalidate();
    });
}

// The map's keys point to page indexes, and its values to arrays of pointers to ranges. Both are
// copied, so the result does not depend on the map afterwards.
TextSelection::Ranges rangesOf(const _t_ZT_Map& map)
{
    TextSelection::Ranges ranges;
    for (const auto& [page, array] : map.items) {
        // The page's list is made with its first range, so a page with an empty array does not
        // appear in the result.
        for (const void* range : static_cast<const _t_ZT_PtrArray*>(array)->items)
            ranges[*static_cast<const qint32*>(page)].push_back(*static_cast<const sdk::CharRange*>(range));
    }
    return ranges;
}

void bindSelection(EntryTable& table)
{
    table.bind<HostTextSelectionGetText>([](TextSelection* selection, Out out) { assign(out, selection->text()); });
    // The count runs from the first to the last page, including those between that have no
    // selection: with pages 2 and 5 selected it is 5 - 2 + 1 = 4. An empty selection gives -1 and
    // 0.
    table.bind<HostTextSelectionGetPageRange>([](TextSelection* selection, int* firstPage, int* pageCount) {
        const TextSelection::Ranges& ranges = selection->ranges();
        *firstPage = ranges.empty() ? -1 : ranges.begin()->first;
        *pageCount = ranges.empty() ? 0 : ranges.rbegin()->first - *firstPage + 1;
    });
    // The count is set on every call, so a caller can ask without a buffer first and then again
    // with one. The buffer must have room for that many rectangles, as its size is not passed.
    table.bind<HostTextSelectionGetRects>([](TextSelection* selection, int pageIndex, Rect** out, int* count) {
        const std::vector<Rect> rects = selection->rects(pageIndex);
        *count = static_cast<int>(rects.size());
        if (out && *out)
            std::copy(rects.begin(), rects.end(), *out);
        return !rects.empty();
    });
    table.bind<HostTextSelectionSetRanges>([](TextSelection* selection, _t_ZT_Map* map) {
        if (selection)
            selection->setRanges(rangesOf(*map));
    });

    table.ignore<HostDocumentSetSelection>(); // Text is the only kind of selection, so it is always the current one.
    table.bind<HostDocumentEntry33>([](Document* document) { Q_EMIT document->selection()->revealWanted(); });
}

} // namespace

void bindEditor(EntryTable& table, Editor& editor)
{
    bindApplication(table, editor);
    bindOpeningAndSaving(table, editor);
    bindDocument(table);
    bindPages(table);
    bindSelection(table);
}

} // namespace devhost
