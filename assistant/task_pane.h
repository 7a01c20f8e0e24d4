#pragma once

#include "assistant/dialog_owner.h"
#include "sdk/handles.h"
#include "sdk/records/task_pane.h"

#include <string>

/// One of the host's task panes, filled by an embedded dialog: the assistant's or the support center's.
///
/// The dialog is made when the host first asks for the pane's window. Until then, what needs it does nothing.
class CAiAsstPanel
{
public:
    /// Registers the pane with the host. \p kind is a CAiAsstDlg::AIUrlType.
    explicit CAiAsstPanel(int kind);
    ~CAiAsstPanel();
    Q_DISABLE_COPY_MOVE(CAiAsstPanel)

    /// Registers the pane, unless that is done.
    void InitCallbacks();

    CAiAsstDlg* GetAiDialog() const { return m_dialog.get(); }
    void Show(bool show);
    void OnResize();

    /// Offers the selected text to the page, cut to the limit without a question.
    void WakeAI();
    /// Asks the page to act on the selected text. The user is asked about one that is over the limit.
    void CallAi(std::string type);

    /// Tells the page who is signed in. Signing out also hides the pane.
    void OnLogEvent(bool signedIn);
    void OnSkinChange();
    void OnDocActivate(_t_ZK_Document* document);
    void OnCloseDoc(_t_ZK_Document* document);

    /// \name What the host calls
    /// @{
    const char* OnTaskPaneViewGetName();
    const wchar_t* OnTaskPaneViewGetTitle() { return m_title.c_str(); }
    const wchar_t* OnTaskPaneViewGetDropMenuItemText() { return L""; }
    const wchar_t* OnTaskPaneViewGetDropMenuItemTip() { return L""; }
    QWidget* OnTaskPaneViewCreateHwnd(QWidget* parent);
    void OnTaskPaneViewDestroyHwnd(QWidget*) {}
    QIcon* OnTaskPaneViewGetBigIcon() { return nullptr; }
    QIcon* OnTaskPaneViewGetSmallIcon() { return nullptr; }
    void OnTaskPaneViewOnActive(QWidget* window);
    void OnTaskPaneViewOnDestroy() {}
    void OnTaskPaneViewOnShowTaskPane(QWidget* window, int show);
    bool OnTaskPaneViewCanClose() { return true; }
    bool OnTaskPanelViewIsShowInMenu() { return true; }
    /// @}

private:
    _zk_taskpaneview_callbacks_* m_callbacks = nullptr; ///< Outlives the pane, since the host never lets go of it.
    std::wstring m_title;
    DialogOwner m_dialog;
    CAiAsstDlg::AIUrlType m_kind;
};
