#pragma once

/// \file
/// Modal questions in the host's own look.

#include "sdk/entry.h"

class QWidget;

namespace sdk {

enum class MessageButtons : int { OkCancel = 1, YesNo = 4 };
enum class MessageIcon : int { None = 0, Question = 3 };
enum class MessageAnswer : int { Ok = 0x400, Yes = 0x4000, No = 0x10000, Cancel = 0x400000 };

/// A check box below the text of a message.
struct MessageCheckBox {
    qint32 shown = 1;
    const wchar_t* label = nullptr;
    qint32 checked = 0; ///< Filled in by the host.
};
static_assert(sizeof(MessageCheckBox) == 24);

} // namespace sdk

/// The check box and the parent may be null.
inline constexpr Entry<Category::MessageBox, 0,
                       sdk::MessageAnswer(const wchar_t* text, sdk::MessageButtons, sdk::MessageIcon,
                                          const wchar_t* title, sdk::MessageCheckBox*, QWidget* parent)>
    HostMessageBoxShow;
