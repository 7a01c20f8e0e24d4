/*
 * Keeps one set of assistant windows for each host main window, and finds, makes, shows and hides
 * them. Lookups go by the main window that is current at that moment, so the same call can reach
 * other windows once the user switches. The getters make nothing and may answer null;
 * ShowAiDialog() and showPane() go through currentWindows(), which adds a missing set. A ribbon
 * click passes the sign-in check and ends in showPane().
 */
#include "assistant/dialog/page_kinds.h"
#include "plugin/module.h"
#include "plugin/module/window_set.h"
#include "sdk/callbacks.h"
#include "sdk/entries/app.h"
#include "toolkit/core/dialog.h"

#include <QPointer>

namespace {

/// Offers the sign-in dialog, which the module may not outlive.
bool signInFor(const QPointer<CAiAsstModule>& module)
{
    // The order matters: the pointer is tested after the dialog has closed, and reads null if the
    // module was destroyed meanwhile. The caller must then return without touching its members.
    return CAiAsstModule::IsLogin(true) && module;
}

CAiAsstDlg* paneDialog(const CAiAsstPanel* pane)
{
    return pane ? pane->GetAiDialog() : nullptr;
}

} // namespace

CAiAsstModule::AIUIData& CAiAsstModule::currentWindows()
{
    // The lookup inserts an empty slot for a new main window. It is filled at once, because
    // allPanes() and allDialogs() dereference the sets without a check.
    std::unique_ptr<AIUIData>& windows = m_windows[HostAppGetMainFrame()];
    if (!windows)
        windows = std::make_unique<AIUIData>();
    return *windows;
}

const CAiAsstModule::AIUIData* CAiAsstModule::findCurrentWindows() const
{
    const auto found = m_windows.find(HostAppGetMainFrame());
    return found == m_windows.end() ? nullptr : found->second.get();
}

std::vector<CAiAsstPanel*> CAiAsstModule::allPanes(PaneMember pane) const
{
    std::vector<CAiAsstPanel*> panes;
    for (const auto& [mainWindow, windows] : m_windows) {
        if (CAiAsstPanel* existing = (*windows.*pane).get())
            panes.push_back(existing);
    }
    return panes;
}

// The list holds QPointers, so an entry turns null if its dialog is destroyed while the caller is
// still walking through.
std::vector<QPointer<CAiAsstDlg>> CAiAsstModule::allDialogs() const
{
    std::vector<QPointer<CAiAsstDlg>> dialogs;
    for (const auto& [mainWindow, windows] : m_windows) {
        for (CAiAsstDlg* dialog : {windows->dialog.get(), paneDialog(windows->assistantPane.get()),
                                   paneDialog(windows->supportPane.get())}) {
            if (dialog)
                dialogs.emplace_back(dialog);
        }
    }
    return dialogs;
}

CAiAsstDlg* CAiAsstModule::GetAiDialog() const
{
    const AIUIData* windows = findCurrentWindows();
    return windows ? windows->dialog.get() : nullptr;
}

CAiAsstDlg* CAiAsstModule::usableDialog() const
{
    CAiAsstDlg* dialog = GetAiDialog();
    // A dialog without a platform handle counts as absent, so ShowAiDialog() may replace it but
    // does not load or show it.
    return dialog && dialog->GetPlatformHandle() ? dialog : nullptr;
}

CAiAsstPanel* CAiAsstModule::GetAiPanel() const
{
    const AIUIData* windows = findCurrentWindows();
    return windows ? windows->assistantPane.get() : nullptr;
}

CAiAsstPanel* CAiAsstModule::GetChatbotPanel() const
{
    const AIUIData* windows = findCurrentWindows();
    return windows ? windows->supportPane.get() : nullptr;
}

CAiAsstDlg* CAiAsstModule::GetAiDialog(QWidget* widget) const
{
    if (!widget)
        return nullptr;
    // Searches the assistant panes of all main windows, as the widget need not be in the current
    // one. Floating dialogs and support panes are not searched.
    for (const CAiAsstPanel* pane : allPanes(&AIUIData::assistantPane)) {
        if (CAiAsstDlg* dialog = pane->GetAiDialog(); dialog && dialog->GetWebPageHandle() == widget)
            return dialog;
    }
    return nullptr;
}

void CAiAsstModule::ShowAiDialog(int kind, bool show, bool create)
{
    const auto type = static_cast<CAiAsstDlg::AIUrlType>(kind);
    if (CAiAsstDlg* dialog = usableDialog()) {
        // A request to hide one kind must not hide another: if the dialog shows kind A, hiding
        // kind B changes nothing, while hiding A or kKeepKind goes on.
        const bool otherKind = type != CAiAsstDlg::kKeepKind && type != dialog->GetUrlType();
        if (otherKind && !show)
            return;
        dialog->LoadUrl(type);
        dialog->setVisible(show);
    } else if (create) {
        DialogOwner& owner = currentWindows().dialog;
        // The owner may still hold a dialog that usableDialog() turned down; reset() puts the new
        // one in its place.
        owner.reset(new CAiAsstDlg(HostAppGetMainFrame(), type, VUVUre::Dialog::GetDefaultDialogStyle()));
        owner.get()->show();
    }
}

void CAiAsstModule::ShowAiPanel(int kind, bool show, bool create)
{
    showPane(&AIUIData::assistantPane, kind, show, create);
}

void CAiAsstModule::ShowChatbotPanel(int kind, bool show, bool create)
{
    showPane(&AIUIData::supportPane, kind, show, create);
}

void CAiAsstModule::showPane(PaneMember pane, int kind, bool show, bool create)
{
    std::unique_ptr<CAiAsstPanel>& owner = currentWindows().*pane;
    // The kind counts only when the pane is made. A pane that exists already is just shown or
    // hidden.
    if (!owner && create)
        owner = std::make_unique<CAiAsstPanel>(kind);
    if (owner)
        owner->Show(show);
}

void CAiAsstModule::OnAiAsstExecuteProc()
{
    if (!signInFor(this))
        return;
    hideAiDialog();
    ShowAiPanel(CAiAsstDlg::kAssistant, true, true);
}

void CAiAsstModule::OnSupportCenterProc()
{
    if (signInFor(this))
        ShowChatbotPanel(CAiAsstDlg::kSupportCenter, true, true);
}

void CAiAsstModule::OpenAiChat()
{
    sdk::guarded([this] { OnAiAsstExecuteProc(); });
}

void CAiAsstModule::OpenSupportCenter()
{
    sdk::guarded([this] { OnSupportCenterProc(); });
}

void CAiAsstModule::OnCallAI(CAiAsstDlg::AIUrlType kind, std::string action)
{
    hideAiDialog();
    ShowAiPanel(kind, true, true);
    // Looked up only now, since ShowAiPanel() may just have made the pane that is to get the
    // action.
    if (CAiAsstPanel* pane = GetAiPanel())
        pane->CallAi(std::move(action));
}

void CAiAsstModule::OnWakeAI()
{
    if (CAiAsstPanel* pane = GetAiPanel())
        pane->WakeAI();
}

void CAiAsstModule::OnChangedTaskPane(const std::string& name)
{
    // The dialog hears true when its own pane was named and false for any other name.
    if (const CAiAsstPanel* pane = GetAiPanel(); pane && pane->GetAiDialog())
        pane->GetAiDialog()->OnShowTaskPanel(name == pageKind(CAiAsstDlg::kAssistant).paneName());
}
