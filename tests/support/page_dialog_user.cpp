#include "tests/support/page_dialog_user.h"

#include "tests/support/qt.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace test {

PageDialogUser::PageDialogUser()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool PageDialogUser::eventFilter(QObject* watched, QEvent* event)
{
    const QPointer<QDialog> dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
    if (!dialog || !dialog->isModal())
        return false;

    const auto* label = dialog->findChild<QLabel*>();
    seen.push_back({dialog->windowTitle(), label ? label->text() : QString(),
                    label && label->textFormat() == Qt::PlainText, dialog->findChild<QCheckBox*>() != nullptr});
    QTimer::singleShot(0, this, [this, dialog] {
        if (meanwhile)
            std::exchange(meanwhile, {})();
        if (dialog)
            answerIt(*dialog);
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
    return false;
}

void PageDialogUser::answerIt(QDialog& dialog) const
{
    if (auto* stop = dialog.findChild<QCheckBox*>(); stop && stopsDialogs) {
        QTest::mouseClick(stop, Qt::LeftButton);
        EXPECT_TRUE(stop->isChecked());
    }
    if (auto* field = dialog.findChild<QLineEdit*>(); field && types) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, *types);
    }

    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QPushButton* button =
        buttons ? buttons->button(answer == Answer::Accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel) : nullptr;
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace test
