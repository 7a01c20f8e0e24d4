#pragma once

#include "toolkit/core/control_link.h"

#include <QDialog>

namespace VUVUre {

class Dialog;

/// The window of a Dialog.
class DialogQt : public QDialog, public ControlLink<Dialog>
{
    Q_OBJECT

public:
    using QDialog::QDialog;

    /// Closes with what the dialog's FilterDone() makes of the result.
    void done(int result) override;
    void accept() override;
    /// Closes without asking FilterDone(). An embedded dialog rejects the toolkit dialog around it, if there is one.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

} // namespace VUVUre
