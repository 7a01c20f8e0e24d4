/*
 * Answers two kinds of request about a page: flat lists of its texts, paragraphs, captions or
 * tables, and the Base64 data of one picture. The list methods hand extract a matching Recursion
 * method, which walks down from an element with forEachOfKind and turns the elements of the wanted
 * types into records. The picture request does without that walk: it sets up m_para and m_pageInfo
 * itself, converts the boxes and then looks the picture up.
 */
#include "common/encodings.h"
#include "extractor/page_extractor.h"
#include "sdk/entries/pdf_document.h"

namespace aiass_extrator {
namespace {

/// Visits the outermost elements of the types that are taken.
template<typename Visit>
void forEachOfKind(ElementHandle parent, __ZT_FloatRect__ region, bool (*takes)(ElementType), const Visit& visit)
{
    // A taken element is not searched further, so a table inside a cell of another table gets no
    // entry of its own. An element that is not taken is looked through at any depth.
    forEachChild(parent, region, [&](const Child& child) {
        if (takes(child.type))
            visit(child);
        else
            forEachOfKind(child.element, region, takes, visit);
    });
}

} // namespace

std::vector<TextElement> CAIAssExtrator::ExtratorPageText()
{
    return extract(&CAIAssExtrator::ExtratorPageTextRecursion);
}

std::vector<TextElement> CAIAssExtrator::ExtratorPageParagraph()
{
    return extract(&CAIAssExtrator::ExtratorPageParagraphRecursion);
}

std::vector<TextElement> CAIAssExtrator::ExtratorPageCaption()
{
    return extract(&CAIAssExtrator::ExtratorPageCaptionRecursion);
}

std::vector<TableElement> CAIAssExtrator::ExtratorPageTable()
{
    return extract(&CAIAssExtrator::ExtratorPageTableRecursion);
}

std::vector<TextElement> CAIAssExtrator::ExtratorPageTextRecursion(ElementHandle element) const
{
    // A list is taken whole, so the texts of its items land in one entry.
    return textElements(element, [](ElementType type) { return isTextKind(type) || type == ElementType::List; });
}

std::vector<TextElement> CAIAssExtrator::ExtratorPageParagraphRecursion(ElementHandle element) const
{
    return textElements(element, isParagraph);
}

std::vector<TextElement> CAIAssExtrator::ExtratorPageCaptionRecursion(ElementHandle element) const
{
    return textElements(element, [](ElementType type) { return type == ElementType::Caption; });
}

std::vector<TableElement> CAIAssExtrator::ExtratorPageTableRecursion(ElementHandle element) const
{
    std::vector<TableElement> tables;
    const auto isTable = [](ElementType type) { return type == ElementType::Table; };
    forEachOfKind(element, m_para.region, isTable, [&](const Child& child) {
        tables.push_back({child.box, ParseTable(child.element)});
    });
    return tables;
}

std::vector<TextElement> CAIAssExtrator::textElements(ElementHandle element, bool (*takes)(ElementType)) const
{
    std::vector<TextElement> texts;
    forEachOfKind(element, m_para.region, takes, [&](const Child& child) {
        texts.push_back({child.box, textsOf(child.element)});
    });
    return texts;
}

std::string CAIAssExtrator::GetImageBase64Data(_t_ZPD_Document* pdDoc, _t_ZPD_Page* page, quint32 objectNumber,
                                               __ZT_FloatRect__ box, __ZT_FloatRect__ clip)
{
    if (!pdDoc || !page)
        return {};
    // InitPageInformation takes no argument, so the page must be in m_para before the call. The
    // conversions below need the m_pageInfo that goes with this page.
    m_para.page = page;
    if (!InitPageInformation())
        return {};

    // findImage compares this box with the boxes of page objects, so it has to be in page space by
    // then.
    box = CommonUtils::toPageSpace(m_pageInfo, box);
    clip = CommonUtils::toPageSpace(m_pageInfo, clip);
    _t_ZPD_Image* image = findImage(pdDoc, objectNumber, box);
    return util::unicode_to_utf8(CommonUtils::GetImageBase64Data(image, m_pageInfo.resources, box, clip));
}

_t_ZPD_Image* CAIAssExtrator::findImage(_t_ZPD_Document* pdDoc, quint32 objectNumber, __ZT_FloatRect__ box) const
{
    // Number 0 skips the lookup. A number that leads to no image ends up in the same place, the
    // search by box below.
    _t_ZPD_Object* stream = objectNumber != 0 ? HostPdfDocumentGetIndirectObject(pdDoc, objectNumber) : nullptr;
    if (_t_ZPD_Image* image = stream ? HostPdfDocumentLoadImage(pdDoc, stream, 0) : nullptr)
        return image;

    // When several images share the box, the first one wins.
    for (_t_ZPD_PageObject* object : pageObjectsOfType(sdk::PageObjectType::Image)) {
        if (HostFloatRectCompare(HostPdfPageObjectGetBBox(object), box))
            return HostPdfImageObjectGetImage(object);
    }
    return nullptr;
}

} // namespace aiass_extrator
