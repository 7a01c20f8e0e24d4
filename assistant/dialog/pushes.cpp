/*
 * Turns events in the host into scripts for the page. Messages are built as JSON, wrapped in a
 * call of the page's dispatch function by RunJavascript() and posted by RunWebScript(), which
 * drops them while there is no web view. Answers to a callback go through runCallback() instead,
 * straight to the function named. An assistant call made before onReady() is also stored, and sent
 * once more afterwards.
 */
#include "assistant/dialog.h"
#include "assistant/dialog/loading_view.h"
#include "assistant/login.h"
#include "assistant/web/web_view.h"
#include "common/host_strings.h"
#include "document/chat/manager.h"
#include "features/translation/engine.h"
#include "sdk/callbacks.h"

#include <QRegularExpression>
#include <QTimer>

#include <utility>

namespace {

/// Lets the page finish the script that reported it ready.
constexpr int kReplayDelayMs = 10;

/// Whether the text only names a function, and so can be put into a script without running anything else.
bool isNamePath(const std::wstring& text)
{
    static const QRegularExpression namePath = [] {
        const QString identifier = QStringLiteral(R"([\p{L}_$][\p{L}\p{Nd}_$]*)");
        const QString key = QStringLiteral(R"(\d+|'[\w$ .:-]*'|"[\w$ .:-]*")");
        // \A and \z demand that the whole text matches: window.cb[3]['a-b'] passes, while f(1),
        // a.b;c and an empty text do not.
        return QRegularExpression(QStringLiteral(R"(\A%1(?:\.%1|\[(?:%2)\])*\z)").arg(identifier, key));
    }();
    return namePath.match(QString::fromStdWString(text)).hasMatch();
}

} // namespace

void CAiAsstDlg::RunWebScript(const std::string& script)
{
    if (m_webView)
        m_webView->postJavascript(QString::fromStdString(script));
}

void CAiAsstDlg::RunJavascript(const std::string& message)
{
    RunWebScript("window.__dispatchFun(" + message + ");");
}

void CAiAsstDlg::RunAsyncReturnJS(const std::wstring& callback, const std::wstring& reply)
{
    runCallback(callback, Common::ToString(reply));
}

void CAiAsstDlg::runCallback(const std::wstring& callback, const std::string& reply)
{
    // The test covers the callback; the reply goes in as it stands, so it must already be a
    // JavaScript expression such as JSON. A callback that fails the test is dropped silently.
    if (isNamePath(callback))
        RunWebScript(Common::ToString(callback) + '(' + reply + ");");
}

void CAiAsstDlg::callAI(const CAiAsstUtils::CallAIInfo& info)
{
    // There is room for one call, so a later one made before the page is ready replaces it.
    if (!m_pageReady)
        m_storedCall = info;
    RunJavascript(CAiAsstUtils::ai_callAIJson(info));
}

std::string CAiAsstDlg::onReady()
{
    // m_pageReady is tested before it is set below, so a second report replays nothing. With the
    // dialog as its context, the timer lapses if the dialog goes first.
    if (!m_pageReady && !m_storedCall.textId.empty())
        QTimer::singleShot(kReplayDelayMs, this, [this] { sdk::guarded([this] { CallAiAgain(); }); });
    m_pageReady = true;
    return CAiAsstUtils::GetReturnJson(true);
}

void CAiAsstDlg::CallAiAgain()
{
    const CAiAsstUtils::CallAIInfo call = std::exchange(m_storedCall, {});
    m_storedCall.type = call.type;
    callAI(call);
}

void CAiAsstDlg::wakeAI(const std::string& contents, const std::string& textId)
{
    RunJavascript(CAiAsstUtils::wakeAIJson(contents, textId));
}

void CAiAsstDlg::OnChangeDoc(_t_ZK_Document* document)
{
    // Without a document the page still gets a message, filled with a default DocInfo.
    const CAiAsstUtils::DocInfo info = document ? CAiAsstUtils::getFileDocInfoWithoutHash() : CAiAsstUtils::DocInfo();
    RunJavascript(CAiAsstUtils::ai_changeDocJson(info));
}

void CAiAsstDlg::OnCloseDoc(_t_ZK_Document* document)
{
    GetAsstTranslate()->OnDocClose(document);
    GetAsstChatDocMgr()->OnDocClose(GetWebPageHandle(), document);
    RunJavascript(CAiAsstUtils::ai_closeDocJson(document));
}

void CAiAsstDlg::forgetDocument(_t_ZK_Document* document)
{
    // Unlike OnCloseDoc(), this tells the page nothing and skips whichever of the two members is
    // null.
    if (m_translation)
        m_translation->OnDocClose(document);
    if (m_chat)
        m_chat->OnDocClose(GetWebPageHandle(), document);
}

void CAiAsstDlg::OnSkinChange()
{
    RunJavascript(CAiAsstUtils::setMode(CAiAsstUtils::IsDarkMode()));
    if (m_loadingView)
        m_loadingView->followSkin();
}

void CAiAsstDlg::updateUser(bool signedIn)
{
    const std::string token = signedIn ? Common::ToString(CAiAsstLogin::GetUserToken()) : std::string();
    RunJavascript(CAiAsstUtils::ai_updateUserJson(signedIn ? "login" : "logout", token));
}
