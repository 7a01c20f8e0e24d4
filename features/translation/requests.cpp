/*
 * Serves the JSON calls that start, feed, cancel, continue and view a translation. Each drops the
 * jobs of closed documents before it starts a job or looks one up. A start saves the active
 * document, writes a working copy to a temporary folder and registers a job for it; from then on,
 * the answer to a batch sets off the next page. Just the start reports a code, while the other
 * calls return an empty string.
 */
#include "common/files.h"
#include "common/json_param.h"
#include "document/open_documents.h"
#include "features/translation/job.h"
#include "sdk/entries/app.h"
#include "sdk/entries/document.h"

#include <QPointer>
#include <QScopeGuard>

CAsstTranslate::CAsstTranslate(IAsstTranslateHandler* handler)
    : handler(handler)
{}

CAsstTranslate::~CAsstTranslate() = default;

std::string CAsstTranslate::translateDoc(const std::string& params)
{
    forgetClosedDocuments();
    return CAiAsstUtils::ai_translateBatchReturnJson(start(CAiAsstUtils::ai_translateDoc(params)));
}

CAsstTranslate::Code CAsstTranslate::start(const CAiAsstUtils::TranslateInfo& request)
{
    _t_ZK_Document* document = HostAppGetActiveDocument();
    if (!document)
        return kStarted;

    const std::wstring fileName = Common::fileNameOf(filePathOf(document));
    // Saving may ask the user and let events run, during which this object may be destroyed; the
    // pointer then turns null and no member may be touched. The call may also replace document
    // with a reopened one, so the lines below must use the updated pointer.
    const QPointer<QObject> engine(&m_lifetime);
    if (!PreSaveChangedDoc(document, fileName) || !engine)
        return kNotSaved;

    // Without a folder the path would be the bare name, which may well be the user's own file.
    const std::wstring folder = CAiAsstUtils::GetZQTempPath();
    if (folder.empty())
        return kNoWorkingCopy;

    const bool copied = SaveTrDoc(HostDocumentGetPdfDoc(document), folder + fileName, true);
    const Code code = copied ? TranslateDoc(document, folder + fileName, request) : kNoWorkingCopy;
    // With this code no job was registered, so nothing refers to the folder. After kNothingToSend
    // the job exists and still names files in it.
    if (code == kNoWorkingCopy)
        CAiAsstUtils::DeleteDir(folder);
    return code;
}

std::string CAsstTranslate::translateBatchCallback(const std::string& params)
{
    forgetClosedDocuments();
    std::string translateId;
    unsigned long batch = 0;
    std::vector<std::wstring> texts;
    const bool good = CAiAsstUtils::ai_TranslateBatchCallback(params, translateId, batch, texts);

    const TransPageData* pending = findPendingPage(batch);
    if (!pending)
        return {};
    // The batch leads to its page, the page to the working document, and that to the user's
    // document under which the job is filed.
    _t_ZK_Document* document = GetOriDocFromTrDoc(HostPdfPageGetDocument(pending->page));
    TransDocData* job = GetTransData(document, translateId);
    // The lookup may have fallen back to another job for an unknown id, so the batch has to be
    // pending in the job that was found.
    if (!job || job->pendingPages.count(batch) == 0)
        return {};

    acceptBatch(document, *job, translateId, batch, good, texts);
    if (!job->cancelled)
        TranslatePage(document, job, translateId);
    return {};
}

std::string CAsstTranslate::cancelTranslate(const std::string& params)
{
    forgetClosedDocuments();
    _t_ZK_Document* document = nullptr;
    // Sets a flag and leaves pending batches alone: their answers are still accepted, but no
    // longer send a further page.
    if (TransDocData* job = GetTransData(GetTranslateIDFromJson(params), document))
        job->cancelled = true;
    return {};
}

std::string CAsstTranslate::continueTranslate(const std::string& params)
{
    forgetClosedDocuments();
    const std::string translateId = GetTranslateIDFromJson(params);
    _t_ZK_Document* document = nullptr;
    TransDocData* job = GetTransData(translateId, document);
    // While a batch is outstanding this does nothing.
    if (job && job->pendingPages.empty())
        TranslatePage(document, job, translateId);
    return {};
}

std::string CAsstTranslate::viewTranslation(const std::string& params)
{
    // The editor may run the page's calls while it opens a file, and a second View would open a second tab.
    if (m_viewing)
        return {};
    forgetClosedDocuments();
    // Not const, because the lookup writes the id of the last job here when the request names none
    // that it knows.
    std::string translateId = GetTranslateIDFromJson(params);
    _t_ZK_Document* document = HostAppGetActiveDocument();
    TransDocData* job = GetTransData(document, translateId);
    if (!job)
        return {};

    const QPointer<QObject> engine(&m_lifetime);
    // Showing the result may destroy this object, and the flag with it, so the guard resets it
    // only while the object lives.
    const auto viewed = qScopeGuard([&] {
        if (engine)
            m_viewing = false;
    });
    m_viewing = true;
    showResult(document, *job, translateId);
    return {};
}

void CAsstTranslate::OnDocClose(_t_ZK_Document* document)
{
    transData.erase(document);
}

std::string CAsstTranslate::GetTranslateIDFromJson(const std::string& params)
{
    const Json::Value request = CAiAsstUtils::parseJsonFromString(params);
    return JsonParam(request)["translate_id"].text();
}
