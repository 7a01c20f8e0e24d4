#pragma once

#include "assistant/web/handler.h"
#include "document/services.h"
#include "features/translation/handler.h"
#include "sdk/handles.h"

#include <QDialog>

#include <memory>
#include <string>

class CAsstChatDocMgr;
class CAsstSmartCmd;
class CAsstTranslate;
class LoadingView;
class QVBoxLayout;
class WebViewInQt;
struct FinishedContent;

/// The window that shows the assistant's web page, answers its calls and pushes the editor's events to it.
///
/// It either floats over the corner of the main window or fills a task pane. Nothing is built or loaded until it is
/// first shown. Hold it in a DialogOwner: a call from the page may run an event loop, in which anything can happen.
/// Each group below is implemented in the file under dialog/ that it names. Narrow texts are UTF-8.
class CAiAsstDlg : public QDialog, public IAiAsstWebView, public IAsstTranslateHandler
{
    Q_OBJECT

public:
    /// Which page is shown. The three tips float; every other kind is sized as a pane.
    enum AIUrlType : int {
        kKeepKind = 0,
        kFirstUseTip = 1,
        kCommonOpenTip = 2,
        kAssistant = 3,
        kSelectionTip = 4,
        kSummarize = 5,
        kEnhanceWriting = 6,
        kTranslate = 8,
        kFixSpelling = 9,
        kExplain = 10,
        kSupportCenter = 13,
    };

    /// The flags that make a dialog a child widget. Without both of these bits it floats.
    static constexpr unsigned long kEmbedded = 0x12;
    static constexpr unsigned kDefaultTextLimit = 2000;
    static constexpr int kDefaultPaneWidth = 297;

    /// \name The window's life (window.cpp)
    /// @{

    CAiAsstDlg(QWidget* parent, AIUrlType kind, unsigned long flags);
    /// Saves the page's local storage, unless the dialog is closed.
    ~CAiAsstDlg() override;

    /// Deletes the dialog: now or, in the middle of a call from the page, once that has returned.
    void dispose();

    /// Showing a new or a closed dialog builds its controls and loads its page.
    void setVisible(bool visible) override;
    void OnShowTaskPanel(bool show) { setVisible(show); }
    virtual bool InitializeControls();

    /// Closes the dialog and gives up its page and its chat workers. What is pushed from then on is dropped.
    void done(int result) override;

    /// The dialog itself; null while it is closed.
    QWidget* GetWebPageHandle() { return m_closed ? nullptr : this; }
    QWidget* GetPlatformHandle() { return GetWebPageHandle(); }

    /// Puts the page in the place of the loading animation, whether or not it could be loaded.
    void OnWebPageDidOpen(QWidget* view, const wchar_t* url, int* result) override;
    void OnWebPageError(QWidget*, const wchar_t*, const wchar_t*, unsigned) override {}

    /// @}
    /// \name The page's address (address.cpp)
    /// @{

    AIUrlType GetUrlType() const { return m_kind; }
    /// The first address of a pane's page asks for the help to be shown; no later one does.
    std::wstring GetUrl() const;
    /// Switches to the page of another kind.
    void LoadUrl(AIUrlType kind);

    /// @}
    /// \name Size and place (geometry.cpp)
    /// @{

    /// Places a tip again, at its kind's size or its present one, or tells the host how wide a pane is to be.
    void OnReSize(bool useKindSize);
    /// What the page's request for a size does to a tip, and to a pane.
    void ChangeDialogGemotry(int width, int height);
    void changeRightPanelSize(int width, int height);
    bool isFollowMainFrmSize() const;
    /// Invalid for a kind without a size of its own.
    QSize GetUISize() const;

    /// @}
    /// \name Calls from the page (dispatch.cpp, which holds the table of functions)
    /// @{

    /// An unknown name gets an empty reply.
    void OnDispatchFun(const wchar_t* module, const wchar_t* name, const wchar_t* params,
                       _t_ZT_WideString** out) override;
    void OnAsyncDispatchFun(const wchar_t* module, const wchar_t* name, const wchar_t* params,
                            const wchar_t* callback) override;

    /// Made on first use, and kept for as long as the dialog exists.
    CAsstTranslate* GetAsstTranslate();
    /// The same. A call shares it, since the host may destroy the dialog while the user is choosing a file.
    std::shared_ptr<CAsstSmartCmd> GetAsstSmartCmd();

    /// @}
    /// \name The functions of that table that act on the window or ask the user (handlers.cpp)
    /// @{

    std::string getDocInfo(const std::string& params);
    std::string changeWindow(const std::string& params);
    /// Closes this tip, and shows the assistant's pane.
    void openChatPanel();
    std::string toLogin();
    /// "addToNote"
    std::string addNote(const std::string& params);
    std::string onPasteExceedLimitConfirm();
    std::string openDocFromChatWithDoc();
    std::string userPlanUpgrade();
    /// Keeps the page's answer to whether this tip may be shown again.
    std::string isShowAi(const std::string& params);
    /// The active document's path, page count and title, separated by spaces.
    std::string getFileDocInfo();

    /// @}
    /// \name Chat with a document (chat.cpp)
    /// @{

    /// Made on first use, and kept for as long as the dialog exists.
    CAsstChatDocMgr* GetAsstChatDocMgr();
    std::string getAttachmentsInfo();
    /// Hands the content to the page. Any other request for the same document is cancelled, and never answered.
    void OnChatDocLRFinish(_t_ZK_Document* document, const std::wstring& callback, const std::string& content);

    /// @}
    /// \name What an answer cites (citations.cpp)
    /// @{

    /// Selects the cited passages, or shows the attachments. A citation that leads nowhere is a success too.
    std::string clickDocumentQAReference(const std::string& params);

    /// @}
    /// \name The selected text (selected_text.cpp)
    /// @{

    /// The most characters that are sent without asking. The page may change it.
    unsigned GetTextLimit() const { return m_textLimit; }
    /// Turns "\r\n" into "\n", and cuts a text that is over the limit if the user agrees. True when the user does not.
    bool IsTextOverflow(std::wstring& text);
    /// Remembers the selection, and answers the message that carries it; empty when it is refused.
    std::string getSelectText();

    /// @}
    /// \name Scripts and pushes to the page (pushes.cpp)
    /// @{

    void RunWebScript(const std::string& script);
    /// Hands a message to the page's window.__dispatchFun.
    void RunJavascript(const std::string& message);
    void OnInvokeWeb(const std::string& message) override { RunJavascript(message); }
    /// Calls a function of the page with the reply. Runs nothing unless \p callback is a name, such as a.b["c"][0].
    void RunAsyncReturnJS(const std::wstring& callback, const std::wstring& reply);

    /// Pushes the request. The last one made before the page is ready is pushed again once it is.
    void callAI(const CAiAsstUtils::CallAIInfo& info);
    std::string onReady();
    void CallAiAgain();

    void wakeAI(const std::string& contents, const std::string& textId);
    /// Describes the active document to the page; none for null.
    void OnChangeDoc(_t_ZK_Document* document);
    void OnCloseDoc(_t_ZK_Document* document);
    /// Ends the translations and chats that this dialog has for a document that closed, without telling the page.
    void forgetDocument(_t_ZK_Document* document);
    void OnSkinChange();
    void updateUser(bool signedIn);
    void updateTranslateInfo(const std::string&) {}

    /// @}

Q_SIGNALS:
    /// A chat worker's result has reached the user-interface thread. The record stays the sender's.
    void lr_finish(const FinishedContent* result);

public Q_SLOTS:
    /// A floating dialog is on top while the application is active, and hidden while it is not.
    void changeAlwaysOnTop(Qt::ApplicationState state);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class CallScope;

    bool isPageShown() const { return m_webView && !m_loadingView; }
    void restoreLocalStorage();
    void saveLocalStorage();
    void setPaneWidth(int wanted);
    void runCallback(const std::wstring& callback, const std::string& reply);
    void startChat(const wchar_t* params, const wchar_t* callback);
    void receiveChatResult(const FinishedContent* result);

    AIUrlType m_kind;
    std::wstring m_title;
    unsigned m_textLimit = kDefaultTextLimit;
    CAiAsstUtils::CallAIInfo m_storedCall;
    bool m_pageReady = false;

    QVBoxLayout* m_layout;
    WebViewInQt* m_webView = nullptr;
    LoadingView* m_loadingView = nullptr;
    bool m_initialised = false;
    bool m_closed = false;
    int m_paneWidth = kDefaultPaneWidth;
    int m_paneHeight = 0;

    std::unique_ptr<CAsstTranslate> m_translation;
    std::shared_ptr<CAsstSmartCmd> m_smartCommands;
    std::unique_ptr<CAsstChatDocMgr> m_chat;

    int m_callsInProgress = 0;
    bool m_disposed = false;
};
