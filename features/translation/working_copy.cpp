/*
 * Turns the user's document into a working copy that is ready to translate. Unsaved changes are
 * saved first, with the user's consent; a copy is then written, cut down to the requested pages
 * and stripped of extras such as annotations and bookmarks. The job that owns the copy is
 * registered last, just before its first page is sent, so a failure up to that point leaves no job
 * behind.
 */
#include "common/localised_texts.h"
#include "common/text.h"
#include "document/open_documents.h"
#include "features/translation/job.h"
#include "sdk/entries/app.h"
#include "sdk/entries/document.h"
#include "sdk/entries/message_box.h"

#include <numeric>
#include <unordered_set>
#include <utility>

namespace {

bool userAgreesToSave(const std::wstring& fileName)
{
    const std::wstring format = Common::GetRCString(Common::kSharedSection, L"IDS_NEEDSAVE_MSG");
    // Not through printf, which a stray "%" in a string table would send after arguments that are not there.
    const std::wstring question = Common::wstr_replace(format, L"%ls", fileName);
    return HostMessageBoxShow(question.c_str(), sdk::MessageButtons::OkCancel, sdk::MessageIcon::None, L"", nullptr,
                              nullptr)
           == sdk::MessageAnswer::Ok;
}

bool save(_t_ZK_Document* document)
{
    return HostDocumentSave(document, 0, 0, 1, 1);
}

bool saveAndReopen(_t_ZK_Document*& document)
{
    HostAppEntry25(document);
    HostDocumentEntry166(document, false);
    const bool saved = save(document);
    // Comes before the check of saved, so that it also runs when saving failed.
    HostDocumentEntry166(document, true);
    if (!saved)
        return false;

    // Read before closing, since the old document cannot be asked afterwards. The caller's pointer
    // is then replaced, and is null if the file does not open again.
    const std::wstring path = filePathOf(document);
    HostDocumentClose(document, 0, 0, 0);
    document = HostDocumentOpenWithParams(path.c_str(), sdk::OpenParameters());
    return document != nullptr;
}

} // namespace

bool CAsstTranslate::PreSaveChangedDoc(_t_ZK_Document*& document, const std::wstring& fileName)
{
    if (!HostDocumentIsModified(document))
        return true;
    // The document may have been closed while the question was on screen, so an agreement alone is
    // not enough.
    if (!userAgreesToSave(fileName) || !isOpen(document))
        return false;
    if (HostDocumentEntry54(document))
        return saveAndReopen(document);

    if (!save(document))
        return false;
    HostDocumentEntry10(document);
    return true;
}

bool CAsstTranslate::SaveTrDoc(_t_ZPD_Document* pdf, const std::wstring& path, bool prepare)
{
    return savePdfCopy(pdf, path, prepare);
}

CAsstTranslate::Code CAsstTranslate::TranslateDoc(_t_ZK_Document* document, const std::wstring& workPath,
                                                  const CAiAsstUtils::TranslateInfo& request)
{
    auto workingCopy = std::make_unique<ParsedPdf>(workPath);
    _t_ZPD_Document* working = workingCopy->document();
    if (!working)
        return kNoWorkingCopy;
    auto job = std::make_unique<TransDocData>(std::move(workingCopy), workPath, request);
    // forgetClosedDocuments() compares this with the id of the open document and drops the job
    // when they differ.
    job->documentId = CAiAsstUtils::GetDocID(document);

    std::vector<int> pages = request.pages;
    RemoveTrDocPages(working, pages);
    job->pages.assign(pages.begin(), pages.end());
    RemoveTrDocInvalidInfo(working);
    // Saved after the pages are removed, so that the copy has the same pages as the working
    // document; writeFacingPages() fails unless the two together make exactly twice the source's
    // count. A view of the translation alone needs no such copy.
    if (!job->viewTranslationOnly && !SaveTrDoc(working, job->sourceCopyPath(), false))
        return kNoWorkingCopy;

    // Taken before the move, which empties job but leaves the object where it is.
    TransDocData* registered = job.get();
    SetTransData(document, request.translate_id, std::move(job));
    return TranslatePage(document, registered, request.translate_id) ? kStarted : kNothingToSend;
}

// Drops indexes out of range and duplicates, then renumbers the rest to fit the shortened
// document. For five pages and a request of 3, 1, 3, 9, the list becomes 3, 1; pages 4, 2 and 0
// are deleted, and the list ends as 0, 1, which are the former pages 1 and 3.
void CAsstTranslate::RemoveTrDocPages(_t_ZPD_Document* pdf, std::vector<int>& pages)
{
    const int pageCount = HostPdfDocumentGetPageCount(pdf);
    std::unordered_set<int> wanted;
    for (const int index : std::exchange(pages, {})) {
        if (index >= 0 && index < pageCount && wanted.insert(index).second)
            pages.push_back(index);
    }
    // Only a request for every page keeps its own order; any other is sent in the document's.
    if (static_cast<int>(pages.size()) == pageCount)
        return;

    // Backwards, so that a deletion does not shift the indexes still to be looked at.
    for (int index = pageCount - 1; index >= 0; --index) {
        if (wanted.count(index) == 0)
            HostPdfDocumentDeletePage(pdf, index);
    }
    std::iota(pages.begin(), pages.end(), 0);
}

void CAsstTranslate::RemoveTrDocInvalidInfo(_t_ZPD_Document* pdf)
{
    CAiAsstUtils::RemoveWaterMark(pdf);
    CAiAsstUtils::RemoveAnnots(pdf);
    CAiAsstUtils::RemoveBookmarks(pdf);
    CAiAsstUtils::RemoveStructTree(pdf);
}
