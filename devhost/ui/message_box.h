#pragma once

#include <QMessageBox>

namespace devhost {

/// A modal message in plain text.
struct Message {
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title = {};         ///< Empty for the application's name.
    QString checkBoxLabel = {}; ///< Empty for no check box.
    bool checked = false;       ///< Follows the check box.

    /// Waits for the answer. Closing the box counts as its refusing button.
    QMessageBox::StandardButton show(QWidget* parent);
};

} // namespace devhost
