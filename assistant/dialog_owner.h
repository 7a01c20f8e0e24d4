#pragma once

#include "assistant/dialog.h"

#include <QPointer>

/// Owns a dialog, which may also go with the host's window that it is a child of, or be in the middle of a call.
class DialogOwner
{
public:
    DialogOwner() = default;
    ~DialogOwner() { reset(); }
    Q_DISABLE_COPY_MOVE(DialogOwner)

    CAiAsstDlg* get() const { return m_dialog; }

    void reset(CAiAsstDlg* dialog = nullptr)
    {
        CAiAsstDlg* old = m_dialog;
        m_dialog = dialog;
        if (old)
            old->dispose();
    }

private:
    QPointer<CAiAsstDlg> m_dialog;
};
