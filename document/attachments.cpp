/*
 * Finds the PDF files embedded in a document, describes them as JSON for the page, and reads the
 * content of those that the page asks for. The look-ups all start from embeddedPdfs(), which pairs
 * a name with the host's value; that value in decimal digits is the id that the page sees. Whether
 * an attachment is usable is found out by opening it once, and later listings take the answer from
 * the caller's cache. Documents opened here are held by OpenedAttachment, which closes those that
 * were hidden.
 */
#include "document/attachments.h"

#include "common/host_strings.h"
#include "common/json_param.h"
#include "common/json_text.h"
#include "document/services.h"
#include "sdk/entries/app.h"
#include "sdk/entries/attachments.h"
#include "sdk/entries/containers.h"
#include "sdk/entries/document.h"
#include "sdk/entries/pdf_document.h"
#include "sdk/strings.h"

#include <QScopeGuard>

#include <map>
#include <string_view>
#include <unordered_map>

namespace {

using Attachment = CAiAsstUtils::Attachment;

// The host opens an attachment by its value, which is never 0 in a list from embeddedPdfs().
struct EmbeddedPdf {
    std::wstring name;
    quint64 value;
};

// Empty for a null document and for one without a PDF. Items without the extension or with the
// value 0 are left out, which frees 0 to mean "not found" in GetDocDic().
std::vector<EmbeddedPdf> embeddedPdfs(_t_ZK_Document* document)
{
    std::vector<EmbeddedPdf> found;
    if (!document)
        return found;

    sdk::PtrArray items(HostPtrArrayNew());
    // Declared after the array, so it runs first and the host releases the items while the array
    // still exists. It is in place before anything is collected, so the early return is covered
    // too.
    const auto release = qScopeGuard([&items] { HostAppExReleaseAttachments(items); });
    _t_ZPD_Document* pdf = HostDocumentGetPdfDoc(document);
    if (!pdf)
        return found;

    HostAppExCollectAttachments(pdf, items.out());
    for (int index = 0, count = HostPtrArrayGetSize(items); index < count; ++index) {
        auto* item = static_cast<_t_ZK_Attachment*>(HostPtrArrayGetAt(items, index));
        if (!item)
            continue;
        std::wstring name = sdk::wideResult(HostAppExGetAttachmentName, item);
        if (const quint64 value = hasExtension(name, L".pdf") ? HostAppExGetAttachmentId(item) : 0)
            found.push_back({std::move(name), value});
    }
    return found;
}

/// The id by which the page knows an embedded PDF.
std::string idOf(quint64 value)
{
    return std::to_string(value);
}

/// The value of each embedded PDF, by its id.
std::map<std::string, quint64> embeddedPdfsById(_t_ZK_Document* document)
{
    std::map<std::string, quint64> values;
    for (const EmbeddedPdf& embedded : embeddedPdfs(document))
        values.emplace(idOf(embedded.value), embedded.value);
    return values;
}

/// The first record of each id, as a look-up in the list would find it.
std::unordered_map<std::string_view, const Attachment*> firstOfEachId(const std::vector<Attachment>& attachments)
{
    // The keys are views of the ids in the list, so the map is good only while that list stays
    // unchanged.
    std::unordered_map<std::string_view, const Attachment*> first;
    first.reserve(attachments.size());
    for (const Attachment& attachment : attachments)
        first.emplace(attachment.id, &attachment);
    return first;
}

// Leaves the record as it was when there is no PDF, when the document is restricted or when its
// text needs OCR.
void examine(_t_ZK_Document* opened, Attachment& attachment)
{
    _t_ZPD_Document* pdf = HostDocumentGetPdfDoc(opened);
    if (!pdf || HostDocumentEntry46(opened) == sdk::kDocumentRestricted || CAiAsstUtils::IsDocNeedOcr(pdf, true))
        return;
    attachment.pageCount = HostPdfDocumentGetPageCount(pdf);
    attachment.valid = true;
}

Json::Value describe(const Attachment& attachment)
{
    return jsonObject({{"fileName", attachment.fileName},
                       {"id", attachment.id},
                       {"pageCount", attachment.pageCount},
                       {"fileType", attachment.fileType}});
}

} // namespace

// A null document counts as not hidden, so the destructor leaves it alone.
OpenedAttachment::OpenedAttachment(_t_ZK_Document* document)
    : m_document(document)
    , m_wasHidden(document && !HostDocumentEntry105(document))
{}

OpenedAttachment::~OpenedAttachment()
{
    // Asked again because the document may have been shown to the user since; then it stays open.
    if (m_wasHidden && !HostDocumentEntry105(m_document))
        HostDocumentClose(m_document, 0, 0, 0);
}

std::vector<Attachment> CAiAsstUtils::GetAttchmentInfos(_t_ZK_Document* document, const std::vector<Attachment>& cache)
{
    const std::unordered_map<std::string_view, const Attachment*> known = firstOfEachId(cache);
    std::vector<Attachment> attachments;
    for (const auto& [name, value] : embeddedPdfs(document)) {
        Attachment attachment{Common::ToString(name), idOf(value)};
        if (const auto found = known.find(attachment.id); found != known.end()) {
            attachment.valid = found->second->valid;
            attachment.pageCount = found->second->pageCount;
        } else if (const OpenedAttachment opened(HostAppExOpenAttachment(document, value)); opened.document()) {
            examine(opened.document(), attachment);
        } else {
            // An attachment that does not open is left out of the list, and so out of the cache,
            // and is tried again next time. One that opens but proves unusable is kept, and is not
            // opened again.
            continue;
        }
        attachments.push_back(std::move(attachment));
    }
    return attachments;
}

// A null document has no attachments and gives 0 as well; GetFileAttachmentDocFromID() relies on
// that.
std::uint64_t CAiAsstUtils::GetDocDic(_t_ZK_Document* document, const std::string& id)
{
    const std::map<std::string, quint64> values = embeddedPdfsById(document);
    const auto found = values.find(id);
    return found == values.end() ? 0 : found->second;
}

std::string CAiAsstUtils::ai_getAttachmentsInfo(_t_ZK_Document* document, std::vector<Attachment>& cache)
{
    // The new list is complete before it replaces the old one, whose ids the look-up refers to.
    cache = GetAttchmentInfos(document, cache);
    if (cache.empty())
        return GetReturnJson(true);

    Json::Value data(Json::arrayValue);
    for (const Attachment& attachment : cache) {
        // Unusable attachments stay in the cache but are not told to the page. When all are
        // unusable, the reply carries an empty array, unlike the reply for no attachments.
        if (attachment.valid)
            data.append(describe(attachment));
    }
    return WrapperReturnJson(data);
}

std::string CAiAsstUtils::ai_getAttachmentsDocInfoFromChatWithDoc(const std::string& params)
{
    const Json::Value ids = parseJsonFromString(params);
    if (!ids.isArray())
        return GetReturnJson(false);

    _t_ZK_Document* document = HostAppGetActiveDocument();
    // The host is asked for the names once, however many ids the page sends.
    const std::map<std::string, quint64> values = embeddedPdfsById(document);

    Json::Value reply;
    Json::Value& data = reply["data"] = Json::arrayValue;
    for (const JsonParam& id : JsonParam(ids).elements()) {
        const auto found = values.find(id.text());
        if (found == values.end())
            continue;
        const quint64 value = found->second;
        // Lives for one turn of the loop, so a hidden attachment is closed before the next one is
        // opened.
        const OpenedAttachment opened(HostAppExOpenAttachment(document, value));
        if (Json::Value pages = getDocInfoFromChatWithDocContentJson(opened.document()); !pages.empty())
            data.append(std::move(pages));
    }
    // One attachment with content is enough for success. An empty list of ids, or one of unknown
    // ids only, gives failure.
    reply["ret"] = data.empty() ? kFailure : kSuccess;
    return writeJson(reply);
}
