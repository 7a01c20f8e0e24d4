/*
 * Starts chat workers for a document and carries their results back to the page's callback.
 * startChat() passes the request to the manager, and receiveChatResult() takes the finished record
 * at the other end. The worker is removed before the page gets its answer.
 */
#include "assistant/dialog.h"
#include "document/chat/manager.h"
#include "document/chat/worker.h"
#include "sdk/callbacks.h"
#include "sdk/entries/app.h"

CAsstChatDocMgr* CAiAsstDlg::GetAsstChatDocMgr()
{
    if (!m_chat)
        m_chat = std::make_unique<CAsstChatDocMgr>();
    return m_chat.get();
}

std::string CAiAsstDlg::getAttachmentsInfo()
{
    _t_ZK_Document* document = HostAppGetActiveDocument();
    return CAiAsstUtils::ai_getAttachmentsInfo(document, GetAsstChatDocMgr()->GetDocAttachment(document));
}

void CAiAsstDlg::startChat(const wchar_t* params, const wchar_t* callback)
{
    // A chat that does not start is answered at once with the empty chat data, so that the page's
    // callback is not left waiting.
    if (!sdk::guarded([&] { return GetAsstChatDocMgr()->ChatWithDoc(GetWebPageHandle(), params, callback); }))
        runCallback(callback, kEmptyChatData);
}

void CAiAsstDlg::receiveChatResult(const FinishedContent* result)
{
    if (result)
        sdk::guarded([&] { OnChatDocLRFinish(result->document, result->callback, result->content); });
}

void CAiAsstDlg::OnChatDocLRFinish(_t_ZK_Document* document, const std::wstring& callback, const std::string& content)
{
    GetAsstChatDocMgr()->RemoveThread(GetWebPageHandle(), document);
    runCallback(callback, content);
}
