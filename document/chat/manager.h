#pragma once

#include "document/services.h"
#include "sdk/handles.h"

#include <QtGlobal>

#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

class QWidget;

/// Runs a dialog's requests to chat with a document, and remembers the attachments that its page was told of.
///
/// A result goes to CAiAsstDlg::lr_finish of the dialog whose page handle is the request's owner, provided that it is
/// the dialog of an assistant pane: floating dialogs get none. For the user-interface thread only.
class CAsstChatDocMgr
{
public:
    CAsstChatDocMgr();
    /// Stops every worker, and waits for it.
    ~CAsstChatDocMgr();
    Q_DISABLE_COPY_MOVE(CAsstChatDocMgr)

    /// Starts a worker for {"id":…,"pageRange":…}, where the id is an open document's or a listed attachment's.
    bool ChatWithDoc(QWidget* owner, const wchar_t* json, const wchar_t* callback);

    /// Stops and destroys every worker of that owner and document.
    void RemoveThread(QWidget* owner, _t_ZK_Document* document);
    /// The same, whatever the document.
    void removeThreadsOf(QWidget* owner);
    /// Forgets the document's attachments, and removes the workers for it and for them.
    void OnDocClose(QWidget* owner, _t_ZK_Document* document);
    /// Only for the first worker of that owner and document.
    void SetClosingFlag(QWidget* owner, _t_ZK_Document* document, bool closing);

    /// Empty at first. The reference is valid until OnDocClose() for that document.
    std::vector<CAiAsstUtils::Attachment>& GetDocAttachment(_t_ZK_Document* document);
    /// Opens a listed, valid attachment, for an OpenedAttachment to hold; null when there is none with that id.
    _t_ZK_Document* GetFileAttachmentDocFromID(const std::string& id) const;

private:
    struct Request;

    _t_ZK_Document* documentWithAttachment(const std::string& id) const;
    void removeRequests(QWidget* owner, const std::function<bool(const Request&)>& matches);

    std::list<Request> m_requests;
    std::map<_t_ZK_Document*, std::vector<CAiAsstUtils::Attachment>> m_attachments;
};
