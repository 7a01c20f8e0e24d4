#include "document/note_undo.h"

#include "document/annotations.h"
#include "sdk/callbacks.h"
#include "sdk/entries/containers.h"
#include "sdk/entries/document.h"
#include "sdk/entries/pdf_page.h"

CAiNoteUndo::CAiNoteUndo(_t_ZK_Page* page, _t_ZK_Annot* note, UNDOTYPE kind)
    : m_kind(kind)
    , m_page(page)
    , m_noteDictionary(dictionaryOf(note))
{
    _t_ZK_PopupAnnot* popup = HostMarkupAnnotGetPopup(note, false);
    if (_t_ZK_Annot* annotation = popup ? HostPopupAnnotGetAnnot(popup) : nullptr)
        m_popupDictionary = dictionaryOf(annotation);
    InitUndoCallbacks();
}

void CAiNoteUndo::InitUndoCallbacks()
{
    m_callbacks.client = this;
    m_callbacks.OnUndo = sdk::callback<&CAiNoteUndo::OnUndo>;
    m_callbacks.OnRedo = sdk::callback<&CAiNoteUndo::OnRedo>;
    m_callbacks.OnUndoRelease = sdk::callback<&CAiNoteUndo::OnUndoRelease>;
}

void CAiNoteUndo::SetModifyTime(_t_ZT_LumenDateTime* time, _t_ZT_LumenDateTime* /*unused*/)
{
    m_modifyTime.reset(HostDateTimeCopy(time));
}

void CAiNoteUndo::OnUndo()
{
    _t_ZK_Document* owner = document();
    if (!owner)
        return;
    _t_ZK_AnnotMgr* manager = HostAnnotMgrGet();
    const std::optional<__ZT_FloatRect__> area =
        m_kind == UNDOTYPE::NoteAdded ? removeNote(manager) : __ZT_FloatRect__();
    if (!area)
        return;

    const sdk::FloatRectArray areas(HostFloatRectArrayNew());
    HostFloatRectArrayAdd(areas, *area);
    HostPageInvalidateRects(m_page, 0, areas);
    HostDocumentSetModified(owner);
}

void CAiNoteUndo::OnRedo()
{
    _t_ZK_Document* owner = document();
    if (!owner)
        return;
    _t_ZK_AnnotMgr* manager = HostAnnotMgrGet();
    if (m_kind == UNDOTYPE::NoteAdded)
        restoreNote(manager);
    HostDocumentSetModified(owner);
}

void CAiNoteUndo::OnUndoRelease(void* client)
{
    delete static_cast<CAiNoteUndo*>(client);
}

_t_ZK_Document* CAiNoteUndo::document() const
{
    return m_page && m_noteDictionary ? HostPageGetDocument(m_page) : nullptr;
}

std::optional<__ZT_FloatRect__> CAiNoteUndo::removeNote(_t_ZK_AnnotMgr* manager)
{
    _t_ZK_Annot* note = HostPageFindAnnotByDict(m_page, m_noteDictionary);
    if (!note)
        return std::nullopt;
    if (manager)
        HostAnnotMgrEntry8(manager, note, 1);
    if (_t_ZK_PopupAnnot* popup = HostMarkupAnnotGetPopup(note, false))
        HostPageRemoveAnnot(m_page, HostPopupAnnotGetAnnot(popup), 1);

    const __ZT_FloatRect__ area = HostPdfAnnotGetRect(HostAnnotGetPdfAnnot(note));
    HostPageRemoveAnnot(m_page, note, 1);
    return area;
}

void CAiNoteUndo::restoreNote(_t_ZK_AnnotMgr* manager)
{
    _t_ZK_Annot* note = HostPageAddAnnotFromDict(m_page, m_noteDictionary, kAfterLastAnnotation);
    if (!note)
        return;
    HostMarkupAnnotEntry6(note, m_modifyTime);
    if (m_popupDictionary) {
        if (_t_ZK_PopupAnnot* popup = HostMarkupAnnotGetPopup(note, false))
            HostPopupAnnotEntry4(popup, 0, 0);
        ensureOnPage(m_page, m_popupDictionary);
        if (manager)
            listInManager(manager, note);
    }
    HostPageEntry30(m_page, 0, note);
}
