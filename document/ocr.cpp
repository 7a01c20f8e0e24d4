#include "common/json_text.h"
#include "common/pdf_pages.h"
#include "document/services.h"
#include "sdk/entries/app.h"
#include "sdk/entries/page_objects.h"
#include "sdk/entries/pdf_document.h"
#include "sdk/entries/siblings.h"

#include <optional>

namespace {

constexpr int kReasonPluginRefused = 2;

enum class PageContent { Nothing, GraphicsOnly, Text };

PageContent contentOf(_t_ZPD_Document* pdf, int index)
{
    PageContent content = PageContent::Nothing;
    const sdk::PdfPage page = loadPage(pdf, index);
    if (!parsePage(page) || !HostPdfPageHasObjects(page))
        return content;

    for (sdk::Position position = HostPdfPageEntry7(page); position;) {
        const sdk::PageObjectType type = HostPdfPageObjectGetType(HostPdfPageGetNextObject(page, &position));
        if (type == sdk::PageObjectType::Text)
            return PageContent::Text;
        if (type == sdk::PageObjectType::Path || type == sdk::PageObjectType::Image)
            content = PageContent::GraphicsOnly;
    }
    return content;
}

std::string notStarted(std::optional<int> reason = std::nullopt)
{
    Json::Value data = jsonObject({{"result", false}});
    if (reason)
        data["reason"] = *reason;
    return writeJson(jsonObject({{"data", data}, {"ret", CAiAsstUtils::kFailure}}));
}

} // namespace

bool CAiAsstUtils::IsDocNeedOcr(_t_ZPD_Document* pdf, bool noTextNeedsOcr)
{
    if (!pdf)
        pdf = activePdf();

    bool needsOcr = noTextNeedsOcr;
    const int pageCount = pdf ? HostPdfDocumentGetPageCount(pdf) : 0;
    for (int index = 0; index < pageCount; ++index) {
        const PageContent content = contentOf(pdf, index);
        if (content == PageContent::Text)
            return false;
        needsOcr |= content == PageContent::GraphicsOnly;
    }
    return needsOcr;
}

std::string CAiAsstUtils::ai_isDocNeedOcr()
{
    return writeJson(jsonObject({{"data", IsDocNeedOcr(nullptr, false)}}));
}

std::string CAiAsstUtils::ai_triggerOcr()
{
    if (HostPluginEntry2(OcrExt.plugin) != 0)
        return notStarted(kReasonPluginRefused);

    HostPluginLoad(OcrExt.plugin);
    _t_ZT_ExtensionTable* table = sdk::findTable(OcrExt);
    const auto recognize = OcrExtRecognize.in(table);
    if (!recognize)
        return notStarted();
    if (recognize(HostAppGetMainFrame(), 0, 1))
        return WrapperReturnJson(jsonObject({{"result", true}}));

    const auto lastError = OcrExtGetLastError.in(table);
    return lastError ? notStarted(lastError()) : notStarted();
}

std::string CAiAsstUtils::ai_openPlugin()
{
    HostAppEntry351();
    return GetReturnJson(true);
}
