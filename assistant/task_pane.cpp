/*
 * Puts the assistant's dialog into a pane of the host. A pane registers a record of callbacks, and
 * callPane() leads the host's calls back to the object through the record's client pointer. The
 * dialog is made when the host first asks for the window, so functions that pass events on do
 * nothing until then. Selected text is given an id, which the module must accept before the text
 * goes to the page.
 */
#include "assistant/task_pane.h"

#include "assistant/dialog/page_kinds.h"
#include "common/host_strings.h"
#include "common/localised_texts.h"
#include "common/text.h"
#include "plugin/application.h"
#include "sdk/callbacks.h"
#include "sdk/entries/panels.h"

#include <deque>
#include <optional>

namespace {

/// A pane's record, with the way back to the pane for as long as there is one. The client data points at this.
struct Registration {
    _zk_taskpaneview_callbacks_ callbacks;
    CAiAsstPanel* pane = nullptr;
};

Registration& newRegistration()
{
    // A deque leaves its elements in place when it grows at the end, so the addresses handed to
    // the host stay good; a vector could move the first record when a second pane registers.
    // Nothing is removed, so a record outlasts its pane.
    static std::deque<Registration> registrations;
    return registrations.emplace_back();
}

/// Calls the pane. Once it is gone the host gets empty texts, and otherwise null, false or nothing.
template<auto member, typename Result, typename... Arguments>
Result callPane(void* client, Arguments... arguments)
{
    if (CAiAsstPanel* pane = static_cast<Registration*>(client)->pane)
        return sdk::callback<member>(pane, arguments...);
    if constexpr (std::is_same_v<Result, const char*>)
        return "";
    else if constexpr (std::is_same_v<Result, const wchar_t*>)
        return L"";
    else
        return Result();
}

void fillCallbacks(_zk_taskpaneview_callbacks_& record)
{
    // The compiler takes callPane's result and argument types from the field assigned to, so the
    // field's type decides which function is made.
    record.OnTaskPaneViewGetName = callPane<&CAiAsstPanel::OnTaskPaneViewGetName>;
    record.OnTaskPaneViewGetTitle = callPane<&CAiAsstPanel::OnTaskPaneViewGetTitle>;
    record.OnTaskPaneViewGetDropMenuItemText = callPane<&CAiAsstPanel::OnTaskPaneViewGetDropMenuItemText>;
    record.OnTaskPaneViewGetDropMenuItemTip = callPane<&CAiAsstPanel::OnTaskPaneViewGetDropMenuItemTip>;
    record.OnTaskPaneViewCreateHwnd = callPane<&CAiAsstPanel::OnTaskPaneViewCreateHwnd>;
    record.OnTaskPaneViewDestroyHwnd = callPane<&CAiAsstPanel::OnTaskPaneViewDestroyHwnd>;
    record.OnTaskPaneViewGetBigIcon = callPane<&CAiAsstPanel::OnTaskPaneViewGetBigIcon>;
    record.OnTaskPaneViewGetSmallIcon = callPane<&CAiAsstPanel::OnTaskPaneViewGetSmallIcon>;
    record.OnTaskPaneViewOnActive = callPane<&CAiAsstPanel::OnTaskPaneViewOnActive>;
    record.OnTaskPaneViewOnDestroy = callPane<&CAiAsstPanel::OnTaskPaneViewOnDestroy>;
    record.OnTaskPaneViewOnShowTaskPane = callPane<&CAiAsstPanel::OnTaskPaneViewOnShowTaskPane>;
    record.OnTaskPaneViewCanClose = callPane<&CAiAsstPanel::OnTaskPaneViewCanClose>;
    record.OnTaskPanelViewIsShowInMenu = callPane<&CAiAsstPanel::OnTaskPanelViewIsShowInMenu>;
}

/// Has the module remember where the text is selected, and answers the id for that; nothing when it will not.
std::optional<std::string> rememberSelection(const std::string& text)
{
    const std::string textId = CAiAsstUtils::GetTextID(text);
    CAiAsstModule* module = assistantModule();
    // No id comes back unless the module accepted it, and the callers then send the page nothing.
    return module && module->SetAITextInfo(textId) ? std::optional(textId) : std::nullopt;
}

} // namespace

CAiAsstPanel::CAiAsstPanel(int kind)
    : m_title(CAiAsstAui::GetXmlString(kind == CAiAsstDlg::kSupportCenter ? L"IDS_AI_BALL_BTN_SUPPORT_CENTER"
                                                                          : L"IDS_AI_BALL_BTN_TITLE"))
    , m_kind(static_cast<CAiAsstDlg::AIUrlType>(kind))
{
    InitCallbacks();
}

CAiAsstPanel::~CAiAsstPanel()
{
    // Done while the pane is still reachable through its record, so calls the host makes during
    // the hiding are answered as usual.
    Show(false);
    // From now on callPane() finds null and gives its empty answers.
    static_cast<Registration*>(m_callbacks->client)->pane = nullptr;
}

void CAiAsstPanel::InitCallbacks()
{
    // Keeps a pane to one record and one registration, however often this is called.
    if (m_callbacks)
        return;
    Registration& registration = newRegistration();
    registration.pane = this;
    m_callbacks = &registration.callbacks;
    m_callbacks->client = &registration;
    fillCallbacks(*m_callbacks);
    HostAppRegisterTaskPane(m_callbacks);
}

void CAiAsstPanel::Show(bool show)
{
    // The host finds the pane by this name: "SupportCenter" for that kind, "AiAssistant" for the
    // others.
    HostAppShowTaskPane(OnTaskPaneViewGetName(), show);
    if (CAiAsstDlg* dialog = GetAiDialog(); dialog && show)
        dialog->OnReSize(false);
}

void CAiAsstPanel::OnResize()
{
    if (CAiAsstDlg* dialog = GetAiDialog(); dialog && dialog->isVisible())
        dialog->OnReSize(false);
}

void CAiAsstPanel::WakeAI()
{
    CAiAsstDlg* dialog = GetAiDialog();
    if (!dialog)
        return;
    // Cuts at the limit without asking, unlike CallAi().
    const std::string text =
        Common::ToString(Common::wstr_left(CAiAsstUtils::getSelectedText(), dialog->GetTextLimit()));
    if (const std::optional<std::string> textId = rememberSelection(text))
        dialog->wakeAI(text, *textId);
}

void CAiAsstPanel::CallAi(std::string type)
{
    // The pane and its dialog may both go while the user is asked.
    const QPointer<CAiAsstDlg> dialog = GetAiDialog();
    if (!dialog)
        return;
    std::wstring text = CAiAsstUtils::getSelectedText();
    // IsTextOverflow() may show a message box, during which the dialog can be destroyed and the
    // QPointer cleared. Past this point the code uses locals and the type, which was taken by
    // value, and must not touch a member of the pane.
    if (dialog->IsTextOverflow(text) || !dialog)
        return;

    CAiAsstUtils::CallAIInfo info;
    info.type = std::move(type);
    info.contents = Common::ToString(text);
    // The id is derived from the text after any cut, which is the text the page gets.
    if (const std::optional<std::string> textId = rememberSelection(info.contents)) {
        info.textId = *textId;
        dialog->callAI(info);
    }
}

void CAiAsstPanel::OnLogEvent(bool signedIn)
{
    // The page is told before the pane is hidden. A sign-in updates it too, but does not open the
    // pane.
    if (CAiAsstDlg* dialog = GetAiDialog())
        dialog->updateUser(signedIn);
    if (!signedIn)
        Show(false);
}

void CAiAsstPanel::OnSkinChange()
{
    if (CAiAsstDlg* dialog = GetAiDialog())
        dialog->OnSkinChange();
}

void CAiAsstPanel::OnDocActivate(_t_ZK_Document* document)
{
    if (CAiAsstDlg* dialog = GetAiDialog())
        dialog->OnChangeDoc(document);
}

void CAiAsstPanel::OnCloseDoc(_t_ZK_Document* document)
{
    if (CAiAsstDlg* dialog = GetAiDialog())
        dialog->OnCloseDoc(document);
}

const char* CAiAsstPanel::OnTaskPaneViewGetName()
{
    return pageKind(m_kind).paneName();
}

QWidget* CAiAsstPanel::OnTaskPaneViewCreateHwnd(QWidget* parent)
{
    // A dialog that still exists is handed out again, and the parent given this time is then
    // ignored.
    if (!GetAiDialog())
        m_dialog.reset(new CAiAsstDlg(parent, m_kind, CAiAsstDlg::kEmbedded));
    // show() leads to setVisible(), which loads the page on the first showing, and again after
    // done() has cleared m_initialised.
    GetAiDialog()->show();
    return GetAiDialog();
}

void CAiAsstPanel::OnTaskPaneViewOnActive(QWidget* /*window*/)
{
    if (CAiAsstDlg* dialog = GetAiDialog())
        dialog->OnReSize(false);
}

void CAiAsstPanel::OnTaskPaneViewOnShowTaskPane(QWidget* /*window*/, int show)
{
    if (CAiAsstDlg* dialog = GetAiDialog())
        dialog->OnShowTaskPanel(show != 0);
}
