#pragma once

#include "devhost/layout/tree.h"

#include <functional>
#include <optional>

namespace devhost {

/// Answers true once the caller would like the work to stop.
using PauseTest = std::function<bool()>;

/// Finds the structure of a page; nothing when it fails or gives up. It is called on any thread.
using Recognition = std::function<std::optional<LayoutNode>(_t_ZPD_Page*, const PauseTest&)>;

/// Pause handlers, and the entries that run \p recognition and give access to its tree.
/// A test binds these anew, to hand the plug-in a ready-made tree.
void bindLayoutRecognizer(EntryTable& table, Recognition recognition);

} // namespace devhost
