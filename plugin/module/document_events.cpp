#include "assistant/task_pane.h"
#include "plugin/module.h"
#include "sdk/entries/app.h"
#include "sdk/entries/document.h"

void CAiAsstModule::OnDocDidOpen(_t_ZK_Document* /*document*/)
{
    if (GetAiPanel() || reopenTip())
        return;
    if (settings::kShowFirstUseTip.read() == 1)
        offerTip(CAiAsstDlg::kFirstUseTip, settings::kShowFirstUseTip);
    else
        offerTip(CAiAsstDlg::kCommonOpenTip, settings::kShowCommonOpenTip);
}

/// While one of the two opening tips is still there, it is shown again in place of the other.
bool CAiAsstModule::reopenTip()
{
    CAiAsstDlg* dialog = usableDialog();
    if (!dialog || !IsLogin(false))
        return false;

    const CAiAsstDlg::AIUrlType kind = dialog->GetUrlType();
    const bool otherIsDue = (kind == CAiAsstDlg::kCommonOpenTip && settings::kShowFirstUseTip.read() == 1)
                            || (kind == CAiAsstDlg::kFirstUseTip && settings::kShowCommonOpenTip.read() == 1);
    if (otherIsDue)
        dialog->show();
    return otherIsDue;
}

/// Shows a tip once, to a user who is signed in.
void CAiAsstModule::offerTip(CAiAsstDlg::AIUrlType kind, const settings::Integer& pending)
{
    if (pending.read() != 1 || !CAiAsstUtils::IsNetworkConnected() || !IsLogin(false))
        return;
    ShowAiDialog(kind, true, true);
    pending.write(0);
}

void CAiAsstModule::OnDocActivate(_t_ZK_Document* document)
{
    if (CAiAsstPanel* pane = GetChatbotPanel())
        pane->OnDocActivate(document);
    if (CAiAsstPanel* pane = GetAiPanel())
        pane->OnDocActivate(document);
    else
        ShowAiDialog(CAiAsstDlg::kKeepKind, document != nullptr, false);
}

void CAiAsstModule::OnDocDeactivate(_t_ZK_Document* /*document*/)
{
    hideAiDialog();
}

void CAiAsstModule::OnCloseDoc(_t_ZK_Document* document)
{
    if (CAiAsstPanel* pane = GetAiPanel())
        pane->OnCloseDoc(document);
    // The document may have been in another main window, whose assistant has work on it that must not pass to the
    // next document that the host gives the same handle.
    for (const QPointer<CAiAsstDlg>& dialog : allDialogs()) {
        if (dialog)
            dialog->forgetDocument(document);
    }
}

void CAiAsstModule::OnOtherDocActivate()
{
    if (CAiAsstPanel* pane = GetAiPanel())
        pane->OnDocActivate(nullptr);
    else if (HostAppEntry27() == 0)
        hideAiDialog();
    if (CAiAsstPanel* pane = GetChatbotPanel())
        pane->OnDocActivate(nullptr);
}

void CAiAsstModule::OnShowAiFloatyBar(_t_ZK_Document* document, const char* /*contextName*/,
                                      _t_ZT_WideStringArray* /*buttonNames*/)
{
    if (m_aiDisabled)
        return;
    if (!GetAiPanel())
        offerTip(CAiAsstDlg::kSelectionTip, settings::kShowSelectionTip);
    if (HostDocumentCheckPermission(document, sdk::kPermissionCopy))
        OnWakeAI();
}
