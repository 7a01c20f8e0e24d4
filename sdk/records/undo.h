#pragma once

#include <cstddef>

/// One step of the host's undo history. OnUndoRelease is the last call that it gets.
struct _zk_undo_callbacks_ {
    std::size_t size = sizeof(_zk_undo_callbacks_);
    void* client = nullptr;
    void (*OnUndo)(void* client) = nullptr;
    void (*OnRedo)(void* client) = nullptr;
    void (*OnUndoRelease)(void* client) = nullptr;
};
static_assert(sizeof(_zk_undo_callbacks_) == 40);
