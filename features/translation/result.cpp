#include "common/files.h"
#include "common/host_strings.h"
#include "common/localised_texts.h"
#include "features/translation/job.h"
#include "features/translation/page_order.h"
#include "sdk/entries/document.h"
#include "sdk/entries/pdf_objects.h"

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

void showFile(const std::wstring& path, const std::wstring& title)
{
    if (_t_ZK_Document* shown = HostDocumentOpenFile(path.c_str(), "", true, false))
        HostDocumentSetTitle(shown, title.c_str());
}

/// Each page of the working document takes \p pagesEach in the result. The file itself keeps them all.
void showWithout(std::deque<int> unsent, int pagesEach, const std::wstring& path, const std::wstring& title)
{
    sdk::PdfDocument pdf(HostPdfDocumentOpen(path.c_str(), ""));
    if (!pdf)
        return;

    std::sort(unsent.begin(), unsent.end(), std::greater());
    for (const int page : unsent) {
        for (int side = pagesEach - 1; side >= 0; --side)
            HostPdfDocumentDeletePage(pdf, page * pagesEach + side);
    }
    if (HostDocumentOpenPdfDoc(pdf, title.c_str()))
        static_cast<void>(pdf.release());
}

} // namespace

bool CAsstTranslate::TranslateDocFinish(_t_ZPD_Document* working, TransDocData* job)
{
    const bool written =
        job->viewTranslationOnly ? SaveTrDoc(working, job->resultPath(), false) : writeFacingPages(working, *job);
    job->resultIsCurrent = written;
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

/// Showing a document sets off the editor's events, which may end the job; nothing of it is used from then on.
void CAsstTranslate::showResult(_t_ZK_Document* document, TransDocData& job, const std::string& translateId) const
{
    const std::wstring path = job.resultPath();
    const std::wstring title = titleFor(Common::ToWString(job.workPath));
    const bool hasResult = job.resultIsCurrent && Common::PathFileExists(path);

    if (hasResult || !job.cancelled || !job.parser)
        showFile(path, title);
    else if (TranslateDocFinish(job.parser->document(), &job))
        showWithout(job.pages, job.viewTranslationOnly ? 1 : 2, path, title);
    else
        TranslateProgress(document, translateId, job.doneCount, job.errorCount);
}
