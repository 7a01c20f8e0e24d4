/*
 * Records what a page's dialog shows as it appears, then works its checkbox, field and buttons
 * with simulated input. The base class calls noticed() before respond(), so an entry in seen
 * exists before the dialog is answered.
 */
#include "tests/support/page_dialog_user.h"

#include "tests/support/qt.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace test {

void PageDialogUser::noticed(QDialog& dialog)
{
    // Takes the first label found as the message; without one, the text is empty and plainText is
    // false.
    const auto* label = dialog.findChild<QLabel*>();
    seen.push_back({dialog.windowTitle(), label ? label->text() : QString(),
                    label && label->textFormat() == Qt::PlainText, dialog.findChild<QCheckBox*>() != nullptr});
}

void PageDialogUser::respond(QDialog& dialog)
{
    if (auto* stop = dialog.findChild<QCheckBox*>(); stop && stopsDialogs) {
        QTest::mouseClick(stop, Qt::LeftButton);
        EXPECT_TRUE(stop->isChecked());
    }
    if (auto* field = dialog.findChild<QLineEdit*>(); field && types) {
        field->setFocus();
        // Selects the field's present text, so that the typing replaces it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, *types);
    }

    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QPushButton* button =
        buttons ? buttons->button(answer == Answer::Accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel) : nullptr;
    // With no such button the dialog stays open, and the base class rejects it.
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace test
