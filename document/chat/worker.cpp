/*
 * Runs one chat request on a thread of its own. Chat() saves a copy of the PDF on the calling
 * thread, and the new thread opens that copy and extracts its content. A queued signal brings the
 * text back to the thread that this object lives in, where finish() hands it on. The destructor
 * sets the closing flag and waits for the thread.
 */
#include "document/chat/worker.h"

#include "common/files.h"
#include "document/open_documents.h"
#include "document/pdf_copies.h"
#include "document/services.h"
#include "sdk/callbacks.h"
#include "sdk/entries/document.h"

#include <QScopeGuard>

#include <utility>

CAsstChatDoc::CAsstChatDoc(QWidget* owner, _t_ZK_Document* document, std::wstring callback)
    : m_owner(owner)
    , m_document(document)
    , m_callback(std::move(callback))
{
    connect(this, &CAsstChatDoc::contentPosted, this, &CAsstChatDoc::finish, Qt::QueuedConnection);
}

CAsstChatDoc::~CAsstChatDoc()
{
    m_closing = true;
    if (m_thread.joinable())
        m_thread.join();
}

bool CAsstChatDoc::Chat(const std::string& pageRange)
{
    _t_ZPD_Document* pdf = m_document ? HostDocumentGetPdfDoc(m_document) : nullptr;
    if (!pdf)
        return false;
    prepare(pageRange);

    const std::wstring folder = CAiAsstUtils::GetZQTempPath();
    if (folder.empty())
        return false;
    // Deletes the folder if the copy cannot be saved or the thread does not start; after that,
    // LRParse() deletes it.
    auto cleanUp = qScopeGuard([&folder] { CAiAsstUtils::DeleteDir(folder); });

    const std::wstring copyPath = folder + Common::fileNameOf(filePathOf(m_document));
    if (!SaveTrDoc(pdf, copyPath))
        return false;
    m_thread = std::thread([this, copyPath] { sdk::guarded([&] { LRParse(copyPath); }); });
    cleanUp.dismiss();
    return true;
}

bool CAsstChatDoc::SaveTrDoc(_t_ZPD_Document* pdf, const std::wstring& path)
{
    return savePdfCopy(pdf, path, true);
}

void CAsstChatDoc::LRParse(const std::wstring& copyPath)
{
    // Stays the answer when the copy yields no document.
    std::string content = kEmptyChatData;
    sdk::guarded([&] {
        if (const ParsedPdf copy(copyPath); copy.document())
            content = getDocContent(copy.document(), Common::fileNameOf(copyPath));
    });
    // The copy has gone out of scope by now, so its file is no longer held when the folder goes.
    CAiAsstUtils::DeleteDir(Common::folderOf(copyPath));
    PostFinishMsg2MainThread(std::move(content));
}

void CAsstChatDoc::PostFinishMsg2MainThread(std::string content)
{
    if (m_closing)
        return;
    // Needs no lock: it is written before the signal, and finish() reads it after joining the
    // thread.
    m_content = std::move(content);
    Q_EMIT contentPosted({});
}

void CAsstChatDoc::finish()
{
    sdk::guarded([this] {
        m_thread.join(); // Posting was the last thing that it did.
        const FinishedContent result{m_document, m_callback, std::move(m_content)};
        Q_EMIT finished(result);
    });
}
