/*
 * Answers modal dialogs from inside their own event loops. An event filter on the application sees
 * a dialog show, calls noticed() at once and queues the answer for when the loop runs. ModalUser
 * chooses its answer by the dialog's type.
 */
#include "tests/support/modal_user.h"

#include "tests/support/file_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace test {

ModalAnswerer::ModalAnswerer()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool ModalAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    // Guarded, because the dialog may be destroyed before the timer fires, by meanwhile or by the
    // answer itself.
    const QPointer<QDialog> dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
    if (!dialog || !dialog->isModal())
        return false;

    noticed(*dialog);
    QTimer::singleShot(0, this, [this, dialog] {
        // Emptied before the call, so it runs for one dialog only, even if it opens another.
        if (meanwhile)
            std::exchange(meanwhile, {})();
        if (dialog)
            respond(*dialog);
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
    return false;
}

ModalUser::ModalUser(QString file, QString folder)
    : m_file(std::move(file))
    , m_folder(std::move(folder))
{}

void ModalUser::respond(QDialog& dialog)
{
    // The dialog stays open, and eventFilter() then rejects it.
    if (!agrees)
        return;
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        enter(*files, files->fileMode() == QFileDialog::ExistingFile ? m_file : m_folder);
    } else if (const auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        // A box with neither Yes nor Ok is left for eventFilter() to reject.
        if (QAbstractButton* button = box->button(box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok))
            button->click();
    } else {
        dialog.accept();
    }
}

} // namespace test
