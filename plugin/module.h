#pragma once

#include "assistant/dialog.h"
#include "common/settings.h"
#include "document/notes.h"
#include "document/remembered_selections.h"
#include "sdk/handles.h"
#include "sdk/records/events.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CAiAsstBallBtn;
class CAiAsstEventHandler;
class CAiAsstPanel;
class CAiAsstUrl;

/// The centre of the plug-in: it puts the assistant's entries into the host, turns the user's requests into the right
/// window on the right page, and keeps those windows in step with the host.
///
/// Each main window has its own floating dialog, assistant pane and support-center pane. Unless it says otherwise, an
/// operation works on those of the host's present main frame, and runs on the user-interface thread. Each group below
/// is implemented in the file under module/ that it names.
class CAiAsstModule : public QObject
{
    Q_OBJECT

public:
    /// \name Start, end and sign-in (lifetime.cpp)
    /// @{

    CAiAsstModule();
    ~CAiAsstModule() override;

    /// Loads the texts, starts following the host's events and reads the two disable switches.
    bool Init();
    /// Destroys all windows, and deletes the plug-in's temporary folder.
    bool UnInit();

    /// The service's endpoints, read on first use. Any thread may call these two.
    CAiAsstUrl* GetAiAsstUrl();
    bool IsIPRestriction();

    /// Asks the login plug-in to report sign-in and sign-out.
    bool RegisterSign();
    /// Whether a user is signed in. With \p offer, one who is not gets the sign-in dialog first.
    static bool IsLogin(bool offer);
    void OnSignIn(const std::wstring& unused);
    void OnSignOut(const std::wstring& unused);

    /// @}
    /// \name Windows and requests (windows.cpp)
    /// @{

    CAiAsstDlg* GetAiDialog() const;
    CAiAsstPanel* GetAiPanel() const;
    CAiAsstPanel* GetChatbotPanel() const;
    /// The open dialog with that page handle, among the assistant panes of all main windows.
    CAiAsstDlg* GetAiDialog(QWidget* widget) const;

    /// Shows or hides the floating dialog; \p kind is a CAiAsstDlg::AIUrlType. One that is missing or closed is made
    /// only with \p create, and is then shown whatever \p show says. Hiding for another kind than its own does nothing.
    void ShowAiDialog(int kind, bool show, bool create);
    /// A missing pane is made only with \p create. One that exists keeps its kind.
    void ShowAiPanel(int kind, bool show, bool create);
    void ShowChatbotPanel(int kind, bool show, bool create);

    /// These two open their pane, once the user is signed in.
    void OnAiAsstExecuteProc();
    void OnSupportCenterProc();
    /// Opens the assistant's pane and asks for an action on the selected text. The caller sees to the sign-in.
    void OnCallAI(CAiAsstDlg::AIUrlType kind, std::string action);
    void OnWakeAI();
    void OnChangedTaskPane(const std::string& name);

    /// @}
    /// \name The ribbon and the assistant ball (ribbon.cpp)
    /// @{

    /// Adds all that a main window gets: the ribbon's buttons and, once, the floating toolbar's.
    void LoadRibbonUI(void* mainWindow);
    void AddRibbonBtns(void* mainWindow);
    /// Does nothing when the Help page is missing, or has the button already.
    void AddSupportCenterBtn();
    void AddMenuBallBtn();
    bool isSupportCenterDisabled() const { return m_supportCenterDisabled; }

    /// @}
    /// \name The toolbar over selected text (float_toolbar.cpp)
    /// @{

    void AddRibbonBtnsToFloaty();
    /// Runs the button whose name is the QString at \p name, once the user is signed in.
    static void FloatyBtnExec(void* name);
    static bool FloatyBtnEnabledProc(void*) { return true; }

    /// @}
    /// \name Reactions to the main window (window_events.cpp)
    /// @{

    void OnRibbonFilePage(bool shown);
    void OnFullScreen(bool on) { OnRibbonFilePage(on); }
    void onFullScreenLeft() { m_fullScreenLeft = true; }
    bool hasLeftFullScreen() const { return m_fullScreenLeft; }
    void OnWindowStateChanged(_ZK_WindowState_ state);
    /// Reaches the windows of all main windows.
    void OnSkinChange();
    void OnMainFrameSize() {}
    void OnMainFrameMove() {}
    void OnLoadWinPlacementFinish(QWidget*) {}

    /// The floating dialog, unless it is missing or closed.
    CAiAsstDlg* usableDialog() const;

    /// @}
    /// \name Reactions to documents (document_events.cpp)
    /// @{

    /// Offers a signed-in user the first-use tip, and later the common one.
    void OnDocDidOpen(_t_ZK_Document* document);
    void OnDocActivate(_t_ZK_Document* document);
    void OnDocDeactivate(_t_ZK_Document* document);
    /// Tells the page of this window's assistant, and ends the work that the dialogs of every window have on it.
    void OnCloseDoc(_t_ZK_Document* document);
    /// A tab that holds no PDF became active, or ceased to be.
    void OnOtherDocActivate();
    void OnOtherDocDeactivate() {}
    /// Text was selected: offers the selection tip once, or tells an open assistant.
    void OnShowAiFloatyBar(_t_ZK_Document* document, const char* contextName, _t_ZT_WideStringArray* buttonNames);

    /// @}
    /// \name Where the text of each request was selected
    /// @{

    using AITextInfo = RememberedSelections::Place;
    bool SetAITextInfo(const std::string& textId) { return m_selections.remember(textId); }
    void RemoveAITextInfo(_t_ZK_Page* page) { m_selections.forget(page); }
    void RemoveAITextInfo(_t_ZK_Document* document) { m_selections.forget(document); }
    const RememberedSelections& selections() const { return m_selections; }
    /// Puts an answer next to the text that it is about; see addAnswerAsNote().
    bool AddNote(const std::string& textId, const std::string& contents, const std::string& from) const
    {
        return addAnswerAsNote(m_selections, textId, contents, from);
    }

    /// @}

public Q_SLOTS:
    void OpenAiChat();
    void OpenSupportCenter();

private:
    struct AIUIData;
    using PaneMember = std::unique_ptr<CAiAsstPanel> AIUIData::*;

    AIUIData& currentWindows();
    const AIUIData* findCurrentWindows() const;
    /// That pane of every main window that has it.
    std::vector<CAiAsstPanel*> allPanes(PaneMember pane) const;
    /// The floating dialogs and those of the panes, of every main window.
    std::vector<QPointer<CAiAsstDlg>> allDialogs() const;
    void showPane(PaneMember pane, int kind, bool show, bool create);
    void hideAiDialog() { ShowAiDialog(CAiAsstDlg::kKeepKind, false, false); }
    void followSignIn(bool signedIn);
    bool reopenTip();
    void offerTip(CAiAsstDlg::AIUrlType kind, const settings::Integer& pending);

    std::mutex m_endpointsMutex;
    std::unique_ptr<CAiAsstUrl> m_endpoints;
    std::unique_ptr<CAiAsstEventHandler> m_eventHandler;
    std::map<QWidget*, std::unique_ptr<AIUIData>> m_windows;
    std::unique_ptr<CAiAsstBallBtn> m_ballButton;
    bool m_aiDisabled = false;
    bool m_supportCenterDisabled = false;
    bool m_floatToolbarSetUp = false;
    bool m_hiddenByState = false;
    bool m_resizedByState = false;
    bool m_fullScreenLeft = false;
    RememberedSelections m_selections;
};
