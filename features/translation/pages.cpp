#include "common/host_strings.h"
#include "common/pdf_pages.h"
#include "features/translation/handler.h"
#include "features/translation/job.h"
#include "sdk/entries/pdf_objects.h"

#include <algorithm>

namespace {

constexpr int kPagesPerBatch = 1;

/// No number comes twice, so that a repeated or a late answer fits no other page. Counting from 1 also keeps them
/// far below 2^53, up to which a script's numbers are exact.
unsigned long nextBatchNumber()
{
    static unsigned long last = 0;
    return ++last;
}

sdk::TextEnhancer findTexts(_t_ZPD_Page* page, _t_ZPD_EnhancerDocContext* context)
{
    sdk::TextEnhancer enhancer(HostTextEnhancerNew(page));
    _t_ZPD_TextEnhancerOptions* options = HostTextEnhancerGetOptions(enhancer);
    HostTextEnhancerOptionsSetContext(options, context);

    _t_ZPD_Object* settings = HostTextEnhancerOptionsGetDict(options);
    HostPdfDictSetName(settings, "TextEnhancerMode", "Translator");
    _t_ZPD_Object* translator = HostPdfDictNew();
    HostPdfDictSetElement(settings, "Translator", translator, nullptr);
    HostPdfDictSetName(translator, "LayoutScene", "Translator");

    HostTextEnhancerRun(enhancer, nullptr);
    return enhancer;
}

std::vector<std::string> textsOf(_t_ZPD_ITextEnhancer* enhancer)
{
    std::vector<std::string> texts;
    for (int item = 0, count = HostTextEnhancerGetItemCount(enhancer); item < count; ++item)
        texts.push_back(Common::ToString(sdk::wideResult(HostTextEnhancerGetItemText, enhancer, item)));
    return texts;
}

} // namespace

bool CAsstTranslate::TranslatePage(_t_ZK_Document* document, TransDocData* job, const std::string& translateId)
{
    if (!job || job->pages.empty())
        return false;

    _t_ZPD_Document* working = job->parser->document();
    do {
        TransPageData next{loadPage(working, job->pages.front()), {}};
        job->pages.pop_front();
        parsePage(next.page);
        next.enhancer = findTexts(next.page, job->enhancerContext);

        if (const std::vector<std::string> texts = textsOf(next.enhancer); !texts.empty()) {
            const unsigned long batch = nextBatchNumber();
            job->pendingPages.emplace(batch, std::move(next));
            if (handler) {
                handler->OnInvokeWeb(CAiAsstUtils::ai_translateBatch(CAiAsstUtils::GetDocID(document), kPagesPerBatch,
                                                                     texts, job->lang, batch, translateId));
            }
            return true;
        }
        job->resultIsCurrent = false;
        TranslateProgress(document, translateId, ++job->doneCount, job->errorCount);
    } while (!job->pages.empty() && !job->cancelled);

    if (job->pages.empty() && !TranslateDocFinish(working, job))
        TranslateProgress(document, translateId, job->doneCount, job->errorCount);
    return false;
}

void CAsstTranslate::acceptBatch(_t_ZK_Document* document, TransDocData& job, const std::string& translateId,
                                 unsigned long batch, bool good, const std::vector<std::wstring>& texts)
{
    TransPageData& pending = job.pendingPages.at(batch);
    ReplaceTrText(pending.page, pending.enhancer, texts);
    job.pendingPages.erase(batch);
    job.resultIsCurrent = false;

    if (job.pages.empty())
        TranslateDocFinish(job.parser->document(), &job);
    if (!good)
        ++job.errorCount;
    TranslateProgress(document, translateId, ++job.doneCount, job.errorCount);
}

void CAsstTranslate::ReplaceTrText(_t_ZPD_Page* page, sdk::TextEnhancer& enhancer,
                                   const std::vector<std::wstring>& texts)
{
    _t_ZPD_Document* working = HostPdfPageGetDocument(page);
    void* ofApp = HostAppEntry202();
    void* ofDocument = HostAppExEntry240(working);

    const int count = std::min(static_cast<int>(texts.size()), HostTextEnhancerGetItemCount(enhancer));
    for (int item = 0; item < count; ++item)
        HostTextEnhancerReplaceItemText(enhancer, item, texts[std::size_t(item)].c_str(), ofDocument, ofApp);
    enhancer.reset();
    if (count == 0)
        return;

    const sdk::ContentGenerator generator(HostPdfPageEntry41(page));
    HostPdfPageEntry43(generator, 0);
    HostPdfPageEntry44(generator, 0);
}

void CAsstTranslate::TranslateProgress(_t_ZK_Document* document, const std::string& translateId, int done,
                                       int errors) const
{
    if (handler)
        handler->OnInvokeWeb(
            CAiAsstUtils::ai_translateProgress(CAiAsstUtils::GetDocID(document), translateId, done, errors));
}
