/*
 * Starts chat requests, keeps them, and passes their results to the owner's dialog. An id is
 * looked up among the open documents first and then among the listed attachments, and the request
 * is kept only if its worker starts. The worker's signal brings the result back, but the finished
 * request stays in the list until its owner or document is removed or the manager ends. The
 * attachment lists, filled by callers through a reference, decide which attachment ids are known.
 */
#include "document/chat/manager.h"

#include "assistant/dialog.h"
#include "common/host_strings.h"
#include "common/json_param.h"
#include "common/json_text.h"
#include "document/attachments.h"
#include "document/chat/worker.h"
#include "document/open_documents.h"
#include "plugin/application.h"
#include "sdk/entries/attachments.h"

#include <algorithm>

namespace {

// The dialog is looked up when the result arrives; if there is none by then, the result is
// dropped.
void deliver(QWidget* owner, const FinishedContent& result)
{
    const CAiAsstModule* module = assistantModule();
    if (CAiAsstDlg* dialog = module ? module->GetAiDialog(owner) : nullptr)
        Q_EMIT dialog->lr_finish(&result);
}

} // namespace

/// A worker, with what has to outlive it.
struct CAsstChatDocMgr::Request {
    /// \p openedAttachment is null unless the request is about an attachment of \p openDocument.
    Request(QWidget* owner, _t_ZK_Document* openDocument, _t_ZK_Document* openedAttachment, const wchar_t* callback)
        : source(openDocument)
        , attachment(openedAttachment)
        , worker(owner, openedAttachment ? openedAttachment : openDocument, callback)
    {}

    // The order of the members matters: the worker is destroyed first and joins its thread, and
    // only then is the attachment closed. The source lets a request about an attachment be found
    // by the document that holds it.
    _t_ZK_Document* source;
    OpenedAttachment attachment;
    CAsstChatDoc worker;
};

CAsstChatDocMgr::CAsstChatDocMgr() = default;

CAsstChatDocMgr::~CAsstChatDocMgr()
{
    m_attachments.clear();
    // One at a time, since destroying a request may close an attachment, and a report of that
    // could lead back to this list.
    while (!m_requests.empty())
        m_requests.pop_back();
}

bool CAsstChatDocMgr::ChatWithDoc(QWidget* owner, const wchar_t* json, const wchar_t* callback)
{
    const std::optional<Json::Value> parsed = parseJson(Common::ToString(json));
    if (!parsed)
        return false;
    const JsonParam params(*parsed);
    const std::string id = params["id"].text();

    // A list of its own, so that a failed start destroys the request and closes its attachment.
    // Splicing later moves the node without changing the worker's address, which the running
    // thread uses.
    std::list<Request> started;
    if (_t_ZK_Document* document = CAiAsstUtils::GetDocFromID(id))
        started.emplace_back(owner, document, nullptr, callback);
    else if (_t_ZK_Document* attachment = GetFileAttachmentDocFromID(id))
        started.emplace_back(owner, documentWithAttachment(id), attachment, callback);
    else
        return false;

    CAsstChatDoc& worker = started.back().worker;
    QObject::connect(&worker, &CAsstChatDoc::finished,
                     [owner](const FinishedContent& result) { deliver(owner, result); });
    if (!worker.Chat(params["pageRange"].text()))
        return false;
    m_requests.splice(m_requests.end(), started);
    return true;
}

void CAsstChatDocMgr::RemoveThread(QWidget* owner, _t_ZK_Document* document)
{
    removeRequests(owner, [document](const Request& request) { return request.worker.GetDocument() == document; });
}

void CAsstChatDocMgr::removeThreadsOf(QWidget* owner)
{
    removeRequests(owner, [](const Request&) { return true; });
}

void CAsstChatDocMgr::OnDocClose(QWidget* owner, _t_ZK_Document* document)
{
    m_attachments.erase(document);
    RemoveThread(owner, document);
    // For a request about an attachment, the worker's document is the attachment, so the call
    // above misses it.
    removeRequests(owner, [document](const Request& request) { return request.source == document; });
}

void CAsstChatDocMgr::removeRequests(QWidget* owner, const std::function<bool(const Request&)>& matches)
{
    // They leave the list before they are destroyed: the host may report that an attachment was closed.
    std::list<Request> removed;
    for (auto next = m_requests.begin(); next != m_requests.end();) {
        // The loop steps on before the splice, which takes this node into the other list.
        const auto request = next++;
        if (request->worker.GetOwner() == owner && matches(*request)) {
            // All matching workers are flagged before the first is destroyed, so their threads
            // wind down together while the destructors wait for them in turn.
            request->worker.SetClosing(true);
            removed.splice(removed.end(), m_requests, request);
        }
    }
}

void CAsstChatDocMgr::SetClosingFlag(QWidget* owner, _t_ZK_Document* document, bool closing)
{
    const auto first = std::find_if(m_requests.begin(), m_requests.end(), [=](const Request& request) {
        return request.worker.GetOwner() == owner && request.worker.GetDocument() == document;
    });
    if (first != m_requests.end())
        first->worker.SetClosing(closing);
}

std::vector<CAiAsstUtils::Attachment>& CAsstChatDocMgr::GetDocAttachment(_t_ZK_Document* document)
{
    return m_attachments[document];
}

_t_ZK_Document* CAsstChatDocMgr::GetFileAttachmentDocFromID(const std::string& id) const
{
    _t_ZK_Document* document = documentWithAttachment(id);
    // The value is looked up afresh, so an attachment that has left the document since it was
    // listed gives 0, and then null.
    const quint64 value = CAiAsstUtils::GetDocDic(document, id);
    return value != 0 ? HostAppExOpenAttachment(document, value) : nullptr;
}

_t_ZK_Document* CAsstChatDocMgr::documentWithAttachment(const std::string& id) const
{
    const auto isWanted = [&id](const CAiAsstUtils::Attachment& listed) { return listed.valid && listed.id == id; };
    for (const auto& [document, attachments] : m_attachments) {
        // Only the pane of the current window hears that a document was closed.
        if (std::any_of(attachments.begin(), attachments.end(), isWanted) && isOpen(document))
            return document;
    }
    return nullptr;
}
