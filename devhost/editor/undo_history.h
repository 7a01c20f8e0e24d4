#pragma once

#include "sdk/records/undo.h"

#include <QObject>

#include <memory>
#include <vector>

namespace devhost {

/// The steps of one document that can be undone and redone. A step is released when it leaves the history.
class UndoHistory : public QObject
{
    Q_OBJECT

public:
    /// Drops the steps that could have been redone.
    void add(const QString& title, const _zk_undo_callbacks_* record);
    void clear();

    bool canUndo() const { return !m_done.empty(); }
    bool canRedo() const { return !m_undone.empty(); }
    /// The title of the next step; empty when there is none.
    QString undoTitle() const { return canUndo() ? m_done.back().title : QString(); }
    QString redoTitle() const { return canRedo() ? m_undone.back().title : QString(); }

    void undo();
    void redo();

Q_SIGNALS:
    void changed();

private:
    struct Step {
        QString title;
        std::shared_ptr<const _zk_undo_callbacks_> record;
    };
    using Callback = void (*_zk_undo_callbacks_::*)(void*);

    void move(std::vector<Step>& from, std::vector<Step>& to, Callback callback);

    std::vector<Step> m_done;
    std::vector<Step> m_undone;
};

} // namespace devhost
