/*
 * Builds the JSON text that describes a PDF for the chat: versions, platform, properties and the
 * structure of the chosen pages. prepare() has to run first, as it takes the page numbers and the
 * properties from the open document. getDocContent() then works on the PDF it is given and uses
 * what was stored, without asking the open document again. The closing flag is tested for each
 * page and also reaches the extractor, through a pause handler.
 */
#include "common/host_strings.h"
#include "common/json_text.h"
#include "common/pdf_pages.h"
#include "document/chat/worker.h"
#include "document/open_documents.h"
#include "document/services.h"
#include "extractor/extractor.h"
#include "sdk/entries/document.h"
#include "sdk/entries/layout.h"
#include "sdk/entries/pdf_document.h"
#include "sdk/entries/siblings.h"
#include "sdk/strings.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr char kContentVersion[] = "1.0.0";
constexpr char kPlatform[] = "Mac";
// Each key is both the name asked of the plug-in and the name of the field in the reply.
constexpr const char* kPropertyKeys[] = {"pdfVersion", "fastWebView", "taggedPDF",    "pageSize",
                                         "title",      "subject",     "creator",      "author",
                                         "producer",   "keywords",    "lastModified", "created"};

/// Null without the document-process plug-in, and for a document that the user does not see.
Json::Value propertiesOf(_t_ZK_Document* document)
{
    // The table is looked up for each chat: one kept from an earlier look-up may belong to a sibling, or a host, that
    // has gone since.
    Json::Value properties;
    const auto getProperty = DocProcessExtGetDocProperty.in(sdk::findPluginTable(DocProcessExt));
    if (!getProperty || !HostDocumentEntry105(document))
        return properties;
    for (const char* key : kPropertyKeys)
        properties[key] = Common::ToString(sdk::wideResult(getProperty, document, key));
    return properties;
}

// The handler keeps a pointer to the flag, not its value, so the flag has to outlive it. The cast
// only fits the pointer into the client field; the callback just reads.
sdk::PauseHandler pauseWhen(const std::atomic<bool>& flag)
{
    sdk::PauseRecord record;
    record.client = const_cast<std::atomic<bool>*>(&flag);
    record.NeedToPause = [](void* client) { return client && static_cast<const std::atomic<bool>*>(client)->load(); };
    return sdk::PauseHandler(HostPauseHandlerNew(record));
}

} // namespace

void CAsstChatDoc::prepare(const std::string& pageRange)
{
    m_pages = CAiAsstUtils::parseStringToIntVector(pageRange);
    // No numbers means all pages: a document of 3 pages gives 0, 1 and 2. A negative page count is
    // taken as 0, since it would otherwise become a huge size.
    if (m_pages.empty()) {
        m_pages.resize(static_cast<std::size_t>(std::max(pageCountOf(m_document), 0)));
        std::iota(m_pages.begin(), m_pages.end(), 0);
    }
    m_properties = propertiesOf(m_document);
}

std::string CAsstChatDoc::getDocContent(_t_ZPD_Document* pdf, const std::wstring& fileName) const
{
    Json::Value root;
    Json::Value& data = root["data"];
    data["documentSDK"] = getSDKVersion();
    data["version"] = kContentVersion;
    data["platform"] = kPlatform;
    data["meta"] = getDocMetaData(pdf, fileName);
    data["pages"] = getPagesContent(pdf);
    return writeJson(root);
}

Json::Value CAsstChatDoc::getDocMetaData(_t_ZPD_Document* pdf, const std::wstring& fileName) const
{
    if (!pdf)
        return {};
    // The stored properties may be null; setting the first field turns the copy into an object.
    Json::Value meta = m_properties;
    meta["fileName"] = Common::ToString(fileName);
    meta["page"] = HostPdfDocumentGetPageCount(pdf);
    return meta;
}

Json::Value CAsstChatDoc::getPagesContent(_t_ZPD_Document* pdf) const
{
    Json::Value pages(Json::arrayValue);
    if (!pdf)
        return pages;

    const auto extractor = aiass_extrator::ZQ_CreateAIAssExtrator();
    const sdk::PauseHandler pauseHandler = pauseWhen(m_closing);
    aiass_extrator::ExtratorPara para;
    para.pauseHandler = pauseHandler;

    const int pageCount = HostPdfDocumentGetPageCount(pdf);
    for (const int index : m_pages) {
        // Indexes start at 0, so with 10 pages the numbers -1 and 10 are skipped, and the others
        // still count.
        if (index < 0 || index >= pageCount)
            continue;
        const sdk::PdfPage page = loadPage(pdf, index);
        parsePage(page);
        // The flag may have been set while the page was parsed; extraction is then not started for
        // it.
        if (m_closing)
            break;

        para.page = page;
        extractor->SetExtratorPara(para);
        // A page whose text is not valid JSON is left out. The reference from append() is to the
        // stored object, so the elements are put straight into the array's entry.
        if (std::optional<Json::Value> elements = parseJson(extractor->ExtratorPageStructureToJson()))
            pages.append(jsonObject({{"pageIndex", index}}))["elements"] = std::move(*elements);
    }
    return pages;
}

std::string CAsstChatDoc::getSDKVersion()
{
    return aiass_extrator::ZQ_CreateAIAssExtrator()->GetJsonForamtVersion();
}
