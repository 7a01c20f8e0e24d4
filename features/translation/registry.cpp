/*
 * Keeps the translation jobs, grouped by document and, within one document, in the order in which
 * their ids were first registered. The container owns the jobs; the lookups hand out bare
 * pointers, which end when a job is replaced under its id, its document is erased or the clean-up
 * drops it. Code that lets the editor run events in between therefore has to ask again, through
 * holds() or jobNamed(), before it uses such a pointer.
 */
#include "document/open_documents.h"
#include "features/translation/job.h"
#include "sdk/entries/pdf_document.h"

#include <algorithm>

namespace {

template<typename Jobs>
auto findJob(Jobs& jobs, const std::string& translateId)
{
    return std::find_if(jobs.begin(), jobs.end(), [&](const auto& entry) { return entry.first == translateId; });
}

} // namespace

void CAsstTranslate::SetTransData(_t_ZK_Document* document, const std::string& translateId,
                                  std::unique_ptr<TransDocData> job)
{
    Jobs& jobs = transData[document];
    if (const auto same = findJob(jobs, translateId); same != jobs.end()) {
        // Must come before the assignment below, which destroys the older job. The new job
        // inherits the tab, so that showing its result can deal with the one already on screen.
        job->resultTab = same->second->resultTab;
        same->second = std::move(job);
    } else {
        jobs.emplace_back(translateId, std::move(job));
    }
}

// An empty or unknown id falls back to the last job in the list, and translateId is changed to
// match. With jobs "a" and "b", asking for "c" returns the job of "b" and leaves "b" in
// translateId.
CAsstTranslate::TransDocData* CAsstTranslate::GetTransData(_t_ZK_Document* document, std::string& translateId) const
{
    const auto found = transData.find(document);
    if (found == transData.end() || found->second.empty())
        return nullptr;

    if (TransDocData* named = translateId.empty() ? nullptr : jobNamed(document, translateId))
        return named;
    translateId = found->second.back().first;
    return found->second.back().second.get();
}

// Strict, unlike the overload above: an empty or unknown id gives null, and document is then null
// too.
CAsstTranslate::TransDocData* CAsstTranslate::GetTransData(const std::string& translateId,
                                                           _t_ZK_Document*& document) const
{
    document = nullptr;
    if (translateId.empty())
        return nullptr;

    for (auto entry = transData.rbegin(); entry != transData.rend(); ++entry) {
        if (const auto named = findJob(entry->second, translateId); named != entry->second.end()) {
            document = entry->first;
            return named->second.get();
        }
    }
    return nullptr;
}

_t_ZK_Document* CAsstTranslate::GetOriDocFromTrDoc(_t_ZPD_Document* working) const
{
    const _t_ZPD_Parser* parser = HostPdfDocumentGetParser(working);
    for (const auto& [document, jobs] : transData) {
        for (const auto& [id, job] : jobs) {
            // A job that has released its parser cannot be matched and is passed over.
            if (job->parser && job->parser->parser() == parser)
                return document;
        }
    }
    return nullptr;
}

CAsstTranslate::TransDocData* CAsstTranslate::jobNamed(_t_ZK_Document* document, const std::string& translateId) const
{
    const auto found = transData.find(document);
    if (found == transData.end())
        return nullptr;
    const auto named = findJob(found->second, translateId);
    return named != found->second.end() ? named->second.get() : nullptr;
}

CAsstTranslate::TransPageData* CAsstTranslate::findPendingPage(unsigned long batch) const
{
    for (const auto& [document, jobs] : transData) {
        for (const auto& [id, job] : jobs) {
            if (const auto pending = job->pendingPages.find(batch); pending != job->pendingPages.end())
                return &pending->second;
        }
    }
    return nullptr;
}

// Compares addresses without following job, so it may be asked about a job that is already gone.
bool CAsstTranslate::holds(const TransDocData* job) const
{
    for (const auto& [document, jobs] : transData) {
        for (const auto& [id, held] : jobs) {
            if (held.get() == job)
                return true;
        }
    }
    return false;
}

void CAsstTranslate::forgetClosedDocuments()
{
    for (auto entry = transData.begin(); entry != transData.end();) {
        // The document's id is asked for only while it is open. An open document whose id differs
        // from the one stored at the start loses its jobs as well.
        const bool open = isOpen(entry->first);
        const std::string documentId = open ? CAiAsstUtils::GetDocID(entry->first) : std::string();
        Jobs& jobs = entry->second;
        jobs.erase(std::remove_if(jobs.begin(), jobs.end(),
                                  [&](const auto& job) { return !open || job.second->documentId != documentId; }),
                   jobs.end());
        entry = jobs.empty() ? transData.erase(entry) : std::next(entry);
    }
}
