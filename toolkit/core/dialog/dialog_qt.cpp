/*
 * Steers how a dialog window closes. Accepting and Escape go through done(), where the owner's
 * FilterDone() can change the result or keep the window open, while reject() goes straight to
 * QDialog::done() and asks nothing.
 */
#include "toolkit/core/dialog/dialog_qt.h"

#include "toolkit/core/dialog/dialog_impl.h"
#include "toolkit/core/handlers.h"

#include <QKeyEvent>
#include <QPointer>

namespace VUVUre {

void DialogQt::done(int result)
{
    if (Dialog* dialog = owner()) {
        // FilterDone() may delete this window, so the guard is checked before QDialog::done()
        // touches it.
        const QPointer<DialogQt> guard = this;
        result = dialog->FilterDone(result);
        if (!guard || result == Dialog::kKeepOpen)
            return;
    }
    QDialog::done(result);
}

void DialogQt::accept()
{
    runHandler([this] { done(Accepted); });
}

void DialogQt::reject()
{
    if (isWindow())
        QDialog::done(Rejected);
    else if (auto* outer = qobject_cast<DialogQt*>(window()))
        outer->reject();
}

void DialogQt::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        QDialog::keyPressEvent(event);
        return;
    }

    // Accepted even without a close button, so that Escape does not travel on to a parent.
    event->accept();
    if (windowFlags().testFlag(Qt::WindowCloseButtonHint))
        runHandler([this] { done(Rejected); });
}

void DialogQt::resizeEvent(QResizeEvent* event)
{
    if (fire(&Dialog::OnResized))
        QDialog::resizeEvent(event);
}

void DialogQt::showEvent(QShowEvent* event)
{
    // Qt picks a default button of its own each time a dialog is shown.
    if (const auto impl = ownerImpl(); impl && !impl->wantsDefaultButton())
        impl->SetDefaultButton(nullptr);
    QDialog::showEvent(event);
}

} // namespace VUVUre
