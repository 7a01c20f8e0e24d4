#pragma once

#include "sdk/entries/annotations.h"
#include "sdk/records/undo.h"

#include <optional>

/// The step of the host's undo history that takes a note off its page and puts it back.
///
/// Make it on the heap: once its record has gone to HostAppAddUndoItem, the host owns it. It keeps the dictionaries of
/// the note and its popup, because their handles do not survive an undo.
class CAiNoteUndo
{
public:
    enum class UNDOTYPE : qint32 { NoteAdded };

    CAiNoteUndo(_t_ZK_Page* page, _t_ZK_Annot* note, UNDOTYPE kind);
    Q_DISABLE_COPY_MOVE(CAiNoteUndo)

    void InitUndoCallbacks();
    const _zk_undo_callbacks_* GetCallBack() const { return &m_callbacks; }

    /// Keeps a copy of the time of last change that a redo gives back to the note.
    void SetModifyTime(_t_ZT_LumenDateTime* time, _t_ZT_LumenDateTime* unused);

    /// Changes nothing when the note has meanwhile been deleted by other means.
    void OnUndo();
    void OnRedo();

private:
    static void OnUndoRelease(void* client);

    /// Null when there is nothing to work on.
    _t_ZK_Document* document() const;
    /// Answers where the note was; nothing when the page does not have it.
    std::optional<__ZT_FloatRect__> removeNote(_t_ZK_AnnotMgr* manager);
    void restoreNote(_t_ZK_AnnotMgr* manager);

    UNDOTYPE m_kind;
    _zk_undo_callbacks_ m_callbacks;
    sdk::DateTime m_modifyTime;
    _t_ZK_Page* m_page;
    _t_ZPD_Object* m_noteDictionary;
    _t_ZPD_Object* m_popupDictionary = nullptr;
};
