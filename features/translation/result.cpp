#include "common/files.h"
#include "common/host_strings.h"
#include "common/localised_texts.h"
#include "document/open_documents.h"
#include "features/translation/job.h"
#include "features/translation/page_order.h"
#include "sdk/entries/document.h"
#include "sdk/entries/pdf_objects.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

/// "Report_Translation.pdf" for "Report.pdf".
std::wstring titleFor(const std::wstring& workPath)
{
    std::wstring folder, name, extension;
    Common::Getwsplitpaths(workPath, folder, name, extension);
    return name + L'_' + CAiAsstAui::GetXmlString(L"IDS_TR_DOC_TITLE") + L".pdf";
}

/// A file that the editor shows already may only have its tab brought to the front, however it has changed since.
_t_ZK_Document* showFile(const std::wstring& path, const std::wstring& title)
{
    _t_ZK_Document* shown = HostDocumentOpenFile(path.c_str(), "", true, false);
    if (shown)
        HostDocumentSetTitle(shown, title.c_str());
    return shown;
}

/// In a tab of its own, whatever the editor shows already. Each page of the working document takes \p pagesEach in
/// the result. The file itself keeps them all.
_t_ZK_Document* showWithout(std::deque<int> unsent, int pagesEach, const std::wstring& path, const std::wstring& title)
{
    sdk::PdfDocument pdf(HostPdfDocumentOpen(path.c_str(), ""));
    if (!pdf)
        return nullptr;

    std::sort(unsent.begin(), unsent.end(), std::greater());
    for (const int page : unsent) {
        for (int side = pagesEach - 1; side >= 0; --side)
            HostPdfDocumentDeletePage(pdf, page * pagesEach + side);
    }
    _t_ZK_Document* shown = HostDocumentOpenPdfDoc(pdf, title.c_str());
    if (shown)
        static_cast<void>(pdf.release());
    return shown;
}

/// QFileInfo takes any two missing files for the same one, and the file of an older result is gone.
bool sameFile(const std::wstring& first, const std::wstring& second)
{
    const QFileInfo one(QString::fromStdWString(first));
    const QFileInfo other(QString::fromStdWString(second));
    if (one.exists() && other.exists())
        return one == other;
    return QDir::cleanPath(one.absoluteFilePath()) == QDir::cleanPath(other.absoluteFilePath());
}

bool showsFile(_t_ZK_Document* document, const std::wstring& path)
{
    return document && isOpen(document) && sameFile(filePathOf(document), path);
}

/// Unless the user has changed it.
void closeUnchanged(_t_ZK_Document* tab, const std::wstring& path)
{
    if (showsFile(tab, path) && !HostDocumentIsModified(tab))
        HostDocumentClose(tab, 0, 0, 0);
}

} // namespace

bool CAsstTranslate::TranslateDocFinish(_t_ZPD_Document* working, TransDocData* job)
{
    const bool written =
        job->viewTranslationOnly ? SaveTrDoc(working, job->resultPath(), false) : writeFacingPages(working, *job);
    job->resultIsCurrent = written;
    job->resultWrites += written ? 1 : 0;
    if (!written) {
        ++job->errorCount;
        Common::DeleteFile(job->resultPath()); // Half a file, or an older one, must not pass for the result.
    } else if (!job->hasPagesLeft()) {
        Common::DeleteFile(job->sourceCopyPath());
    }

    if (!job->cancelled)
        job->releaseHostObjects();
    return written;
}

bool CAsstTranslate::writeFacingPages(_t_ZPD_Document* working, const TransDocData& job)
{
    const sdk::PdfDocument result(HostPdfDocumentOpen(job.sourceCopyPath().c_str(), ""));
    if (!result)
        return false;
    SetFacingPageLayout(result);

    const int sourcePages = HostPdfDocumentGetPageCount(result);
    HostPdfDocumentImportPages(result, sourcePages, working, 0);
    const int total = HostPdfDocumentGetPageCount(result);
    if (total != 2 * sourcePages)
        return false;

    // The first source page and the last translated one are in their places already.
    if (sourcePages > 1) {
        std::vector<int> positions(static_cast<std::size_t>(total));
        std::iota(positions.begin(), positions.end(), 0);
        CAsstPPO(result).Interleave(positions, 1, total - 2);
    }
    return HostPdfDocumentSaveAs(result, job.resultPath().c_str(), 0, 0);
}

void CAsstTranslate::SetFacingPageLayout(_t_ZPD_Document* pdf)
{
    _t_ZPD_Object* catalog = HostPdfDocumentGetRoot(pdf);
    HostPdfDictSetElement(catalog, "PageLayout", HostPdfNameNew("TwoColumnLeft"), pdf);
}

/// Opening and closing documents set off the editor's events, which may end the job or the engine, start another job
/// under its id, or close tabs; each step makes sure that what it uses is still there.
void CAsstTranslate::showResult(_t_ZK_Document* document, TransDocData& job, const std::string& translateId)
{
    const std::wstring path = job.resultPath();
    const bool hasResult = job.resultIsCurrent && Common::PathFileExists(path);
    const bool unfinished = !hasResult && job.cancelled && job.parser;
    if (unfinished && !TranslateDocFinish(job.parser->document(), &job)) {
        TranslateProgress(document, translateId, job.doneCount, job.errorCount);
        return;
    }

    const QPointer<QObject> engine(&m_lifetime);
    const int write = job.resultWrites;
    _t_ZK_Document* shown = openResult(job, titleFor(Common::ToWString(job.workPath)), unfinished);
    // A job started under the id meanwhile has taken the job's place, and the tab shows an older result to it.
    if (TransDocData* holder = shown && engine ? jobNamed(document, translateId) : nullptr)
        holder->resultTab = {shown, path, write};
}

_t_ZK_Document* CAsstTranslate::openResult(TransDocData& job, const std::wstring& title, bool unfinished)
{
    const std::wstring path = job.resultPath();
    const ResultTab older = job.resultTab;
    const QPointer<QObject> engine(&m_lifetime);
    const auto jobIsThere = [&] { return engine && holds(&job); };
    const auto showInATabOfItsOwn = [&] {
        return showWithout(job.pages, job.viewTranslationOnly ? 1 : 2, path, title);
    };
    _t_ZK_Document* previous = showsFile(older.document, older.path) ? older.document : nullptr;
    if (previous && older.path == path && older.write == job.resultWrites) {
        // The editor brings the tab to the front, or opens the file in a new one when it has changed since; or it
        // takes an older tab with the user's changes for the file, and the file needs a tab of its own once more.
        const std::vector<_t_ZK_Document*> before = openDocuments();
        _t_ZK_Document* shown = showFile(path, title);
        if (!shown || shown == previous || !jobIsThere())
            return shown;
        if (std::find(before.begin(), before.end(), shown) != before.end()) {
            shown = showInATabOfItsOwn();
            if (!shown || !jobIsThere())
                return shown;
        }
        closeUnchanged(previous, path);
        return shown;
    }

    // The editor might only bring the tab of an older result to the front, so that goes first; but only for a file
    // that can be shown in its place.
    if (previous && !HostDocumentIsModified(previous)) {
        if (!sdk::PdfDocument(HostPdfDocumentOpen(path.c_str(), "")))
            return nullptr;
        HostDocumentClose(previous, 0, 0, 0);
        if (!jobIsThere())
            return nullptr;
    }
    // A tab that is left shows an older result with the user's changes, and the editor might bring it to the front in
    // place of the file.
    const std::vector<_t_ZK_Document*> open = openDocuments();
    const bool olderIsShown =
        std::any_of(open.begin(), open.end(), [&](_t_ZK_Document* tab) { return showsFile(tab, path); });
    return unfinished || olderIsShown ? showInATabOfItsOwn() : showFile(path, title);
}
