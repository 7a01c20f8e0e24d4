#pragma once

/// \file
/// The user's side of a modal file dialog.

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace test {

/// Lets the user act on the next dialog. It is cancelled if they leave it open.
template<typename User>
void inNextDialog(User user)
{
    QTimer::singleShot(0, [user] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        user(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

inline QLineEdit* nameField(QFileDialog& dialog)
{
    return dialog.findChild<QLineEdit*>("fileNameEdit");
}

inline void enter(QFileDialog& dialog, const QString& names)
{
    nameField(dialog)->setText(names);
    static_cast<QDialog&>(dialog).accept();
}

} // namespace test
