#pragma once

#include "assistant/dialog.h"

#include <QPointer>

/// Marks a call in progress. Until the outermost one ends, dispose() leaves the dialog and all that it owns alive.
class CAiAsstDlg::CallScope
{
public:
    explicit CallScope(CAiAsstDlg* dialog)
        : m_dialog(dialog)
    {
        ++dialog->m_callsInProgress;
    }

    ~CallScope()
    {
        if (m_dialog && --m_dialog->m_callsInProgress == 0 && m_dialog->m_disposed)
            m_dialog->deleteLater();
    }

    Q_DISABLE_COPY_MOVE(CallScope)

    /// False once the host has destroyed the window that held the dialog, which nothing here can put off.
    bool dialogExists() const { return m_dialog; }

private:
    QPointer<CAiAsstDlg> m_dialog;
};
