/*
 * Keeps the assistant's windows in step with the host's File page, window state and skin. Page and
 * state changes act on the current main window, while a skin change goes to the windows of every
 * main window. m_hiddenByState and m_resizedByState carry what one state report did over to a
 * later one.
 */
#include "plugin/float_toolbar/menu.h"
#include "plugin/module.h"
#include "plugin/module/window_set.h"
#include "sdk/entries/app.h"

#include <utility>

void CAiAsstModule::OnRibbonFilePage(bool shown)
{
    if (CAiAsstPanel* pane = GetChatbotPanel())
        pane->OnResize();
    if (CAiAsstPanel* pane = GetAiPanel())
        pane->OnResize();
    else
        ShowAiDialog(CAiAsstDlg::kKeepKind, !shown && HostAppGetActiveDocument(), false);
}

void CAiAsstModule::OnWindowStateChanged(_ZK_WindowState_ state)
{
    CAiAsstDlg* dialog = usableDialog();
    const bool visible = dialog && dialog->isVisible();

    if (state & kWindowMinimized) {
        m_resizedByState = false;
        if (dialog) {
            dialog->hide();
            m_hiddenByState = true;
        }
    } else if (state & kWindowRestored) {
        m_resizedByState = false;
        if (std::exchange(m_hiddenByState, false) && dialog && HostAppGetActiveDocument())
            dialog->show();
    } else if (state & (kWindowMaximized | kWindowFullScreen)) {
        if (visible) {
            m_resizedByState = true;
            dialog->OnReSize(false);
        }
    } else if (state == kWindowNormal) {
        // Maximizing with a visible dialog sets the flag, so the next normal state resizes the
        // dialog again. The exchange clears it, and a second normal report does nothing.
        if (std::exchange(m_resizedByState, false) && visible)
            dialog->OnReSize(false);
    }
}

void CAiAsstModule::OnSkinChange()
{
    for (const PaneMember member : {&AIUIData::supportPane, &AIUIData::assistantPane}) {
        for (CAiAsstPanel* pane : allPanes(member))
            pane->OnSkinChange();
    }
    for (const auto& [mainWindow, windows] : m_windows) {
        if (CAiAsstDlg* dialog = windows->dialog.get())
            dialog->OnSkinChange();
    }
    UpdateAiMenuAppearance();
}
