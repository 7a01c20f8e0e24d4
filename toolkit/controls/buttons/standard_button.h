#pragma once

#include <QDialogButtonBox>

namespace VUVUre {

/// The buttons of a ButtonBox that the toolkit translates, styles and hands out.
enum class StandardButton : int {
    Reset = QDialogButtonBox::Reset,
    Yes = QDialogButtonBox::Yes,
    Ok = QDialogButtonBox::Ok,
    Retry = QDialogButtonBox::Retry,
    Ignore = QDialogButtonBox::Ignore,
    No = QDialogButtonBox::No,
    Abort = QDialogButtonBox::Abort,
    Cancel = QDialogButtonBox::Cancel,
};

} // namespace VUVUre
