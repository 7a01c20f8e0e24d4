#include "devhost/editor/undo_history.h"

#include <utility>

namespace devhost {
namespace {

void release(const _zk_undo_callbacks_* record)
{
    if (record->OnUndoRelease)
        record->OnUndoRelease(record->client);
}

} // namespace

void UndoHistory::add(const QString& title, const _zk_undo_callbacks_* record)
{
    const auto dropped = std::exchange(m_undone, {});
    m_done.push_back({title, {record, release}});
    Q_EMIT changed();
}

void UndoHistory::clear()
{
    const auto done = std::exchange(m_done, {});
    const auto undone = std::exchange(m_undone, {});
    Q_EMIT changed();
}

void UndoHistory::undo()
{
    move(m_done, m_undone, &_zk_undo_callbacks_::OnUndo);
}

void UndoHistory::redo()
{
    move(m_undone, m_done, &_zk_undo_callbacks_::OnRedo);
}

void UndoHistory::move(std::vector<Step>& from, std::vector<Step>& to, Callback callback)
{
    if (from.empty())
        return;
    const Step step = from.back();
    from.pop_back();
    to.push_back(step);
    Q_EMIT changed();

    // Last, and on a copy: the step may close the document, and this history with it.
    if (const auto function = step.record.get()->*callback)
        function(step.record->client);
}

} // namespace devhost
