#include "common/host_strings.h"
#include "common/json_text.h"
#include "common/pdf_pages.h"
#include "document/services.h"
#include "extractor/extractor.h"
#include "sdk/entries/app.h"
#include "sdk/entries/document.h"
#include "sdk/entries/pdf_document.h"

using namespace aiass_extrator;

namespace {

Json::Value boxJson(const __ZT_FloatRect__& box)
{
    return jsonObject({{"left", box.left}, {"top", box.top}, {"right", box.right}, {"bottom", box.bottom}});
}

Json::Value runJson(const TextData& run)
{
    return jsonObject({{"is_table", false}, {"text_content", Common::ToString(run.text)}, {"rect", boxJson(run.box)}});
}

/// The rows, and the cells of a row, are null when there are none.
Json::Value tableJson(const TableElement& table)
{
    Json::Value object = jsonObject({{"is_table", true}, {"rect", boxJson(table.box)}});
    Json::Value& rows = object["table_data"];
    for (const TableRowData& row : table.rows) {
        Json::Value& cells = rows.append(Json::objectValue)["cells"];
        for (const TableCellData& cell : row.cells)
            cells.append(jsonObject({{"content", Common::ToString(cell.text)}, {"rect", boxJson(cell.box)}}));
    }
    return object;
}

} // namespace

std::string CAiAsstUtils::getDocInfoFromChatWithDocJson()
{
    Json::Value reply;
    reply["data"] = getDocInfoFromChatWithDocContentJson(HostAppGetActiveDocument());
    return writeJson(reply);
}

Json::Value CAiAsstUtils::getDocInfoFromChatWithDocContentJson(_t_ZK_Document* document)
{
    Json::Value pages(Json::arrayValue);
    _t_ZPD_Document* pdf = document ? HostDocumentGetPdfDoc(document) : nullptr;
    if (!pdf)
        return pages;

    const auto extractor = ZQ_CreateAIAssExtrator();
    ExtratorPara para;
    for (int index = 0, count = HostPdfDocumentGetPageCount(pdf); index < count; ++index) {
        const sdk::PdfPage page = loadPage(pdf, index);
        parsePage(page);
        para.page = page;
        extractor->SetExtratorPara(para);
        if (const std::vector<ElementData> elements = extractor->ExtratorPageStructure(); !elements.empty())
            pages.append(getPageInfoFromChatWithDocJson(elements));
    }
    return pages;
}

Json::Value CAiAsstUtils::getPageInfoFromChatWithDocJson(const std::vector<ElementData>& elements)
{
    Json::Value page(Json::arrayValue);
    for (const ElementData& element : elements)
        BuildLREleDataJson(page, element);
    return page;
}

bool CAiAsstUtils::BuildLREleDataJson(Json::Value& page, const ElementData& element)
{
    switch (element.type) {
    case ElementType::List:
    case ElementType::Figure:
        return false;
    case ElementType::Table:
        page.append(tableJson(element.table));
        return true;
    case ElementType::Section:
        for (const ElementData& child : element.children)
            BuildLREleDataJson(page, child);
        return true;
    default:
        for (const TextData& run : element.text.texts)
            page.append(runJson(run));
        return true;
    }
}
