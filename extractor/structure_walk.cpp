/*
 * Builds the element tree of a page from its structure elements. ExtratorPageStructure passes
 * ParsedStructElement to extract; from there appendElements sends each child to the reader for its
 * type, and readSection calls ParsedStructElement again for the level below. Readers return
 * nothing for an element without content, which keeps empty elements out of the tree. Text is
 * reached through ParseStructContent, which gathers the content runs under an element, and
 * CommonUtils then makes text or pictures of them. The walk reads m_para and m_pageInfo, so both
 * must describe the page before it starts.
 */
#include "extractor/page_extractor.h"

#include <iterator>

namespace aiass_extrator {
namespace {

// Given to the host as the default, so it comes back when a cell does not have the attribute.
constexpr int kNoSpan = -1;

ElementData elementOfType(ElementType type)
{
    ElementData element;
    element.type = type;
    return element;
}

void appendSublist(ListElement& sublist, ListElement nested)
{
    if (nested.items.empty())
        return;
    // The box of the first list is copied, as the sublist has no box of its own yet that a union
    // could start from.
    if (sublist.items.empty())
        sublist.box = nested.box;
    else
        HostFloatRectUnion(&sublist.box, nested.box);
    std::move(nested.items.begin(), nested.items.end(), std::back_inserter(sublist.items));
}

} // namespace

std::vector<ElementData> CAIAssExtrator::ExtratorPageStructure()
{
    return extract(&CAIAssExtrator::ParsedStructElement);
}

std::vector<ElementData> CAIAssExtrator::ParsedStructElement(ElementHandle element) const
{
    std::vector<ElementData> elements;
    // Sections come through here as well as the element that extract passes in, so a null handle
    // or an element of another kind gives an empty result at either level.
    if (element && HostStructElementRefIsStructKind(HostStructElementGetType(element)))
        appendElements(element, elements);
    return elements;
}

void CAIAssExtrator::appendElements(ElementHandle parent, std::vector<ElementData>& elements) const
{
    // Elements are added in the order of the children. The children of a dissolved grouping go
    // into the same vector at the place where the grouping stood, and as element stays empty in
    // that case, nothing is added for the grouping itself.
    forEachChild(parent, m_para.region, [&](const Child& child) {
        std::optional<ElementData> element;
        if (isTextKind(child.type))
            element = readText(child);
        else if (child.type == ElementType::Figure)
            element = readFigure(child);
        else if (child.type == ElementType::List)
            element = readList(child);
        else if (child.type == ElementType::Table)
            element = readTable(child);
        else if (child.type == ElementType::Section || child.type == ElementType::Document)
            element = readSection(child);
        else // Any other grouping dissolves into its parent.
            appendElements(child.element, elements);

        if (element)
            elements.push_back(std::move(*element));
    });
}

std::optional<ElementData> CAIAssExtrator::readText(const Child& child) const
{
    // All types that count as paragraphs are stored as Paragraph, so later steps have one type to
    // handle. Headings and captions keep theirs.
    ElementData element = elementOfType(isParagraph(child.type) ? ElementType::Paragraph : child.type);
    element.text = {child.box, textsOf(child.element)};
    if (element.text.texts.empty())
        return std::nullopt;
    return element;
}

std::optional<ElementData> CAIAssExtrator::readFigure(const Child& child) const
{
    // The runs are gathered once and used twice, for the pictures and for the labels of the
    // figure.
    const std::vector<ContentElementInfo> contents = ParseStructContent(child.element);
    ElementData element = elementOfType(ElementType::Figure);
    element.figureBox = child.box;
    element.images = CommonUtils::GenerateImageContent(contents, m_pageInfo, m_para);
    element.figureTexts = CommonUtils::GenerateTextContent(contents, m_pageInfo, m_para);
    if (element.images.empty() && element.figureTexts.empty())
        return std::nullopt;
    return element;
}

std::optional<ElementData> CAIAssExtrator::readList(const Child& child) const
{
    ElementData element = elementOfType(ElementType::List);
    element.list = {child.box, ParseList(child.element)};
    if (element.list.items.empty())
        return std::nullopt;
    return element;
}

std::optional<ElementData> CAIAssExtrator::readTable(const Child& child) const
{
    ElementData element = elementOfType(ElementType::Table);
    element.table = {child.box, ParseTable(child.element)};
    if (element.table.rows.empty())
        return std::nullopt;
    return element;
}

std::optional<ElementData> CAIAssExtrator::readSection(const Child& child) const
{
    ElementData element = elementOfType(ElementType::Section);
    element.sectionBox = child.box;
    element.children = ParsedStructElement(child.element);
    if (element.children.empty())
        return std::nullopt;
    // A section that holds nothing but another section is replaced by it, box included. As the
    // children are read first, a chain collapses from the inside: three nested sections around one
    // paragraph end as the innermost section with that paragraph.
    if (element.children.size() == 1 && element.children.front().type == ElementType::Section)
        return std::move(element.children.front());
    return element;
}

std::vector<ContentElementInfo> CAIAssExtrator::ParseStructContent(ElementHandle element) const
{
    std::vector<ContentElementInfo> contents;
    appendContents(element, contents);
    return contents;
}

void CAIAssExtrator::appendContents(ElementHandle parent, std::vector<ContentElementInfo>& contents) const
{
    // An element whose box has nothing left in the region ends the descent, and what lies under it
    // is not visited.
    if (HostFloatRectIsEmpty(clippedBox(parent, m_para.region)))
        return;

    // The rotation is read again at each level, so a run gets that of the element directly above
    // it and not of one further up.
    const float rotation = HostStructElementGetRotation(parent, sdk::ElementAttribute::Rotation, 0, 0);
    for (ChildCursor child(parent); child.next();) {
        if (!child.isContent()) {
            if (const ElementHandle nested = child.structure())
                appendContents(nested, contents);
        } else if (std::optional<ContentElementInfo> content = child.content(m_para.region)) {
            // The cursor does not know the rotation of the parent, so it is filled in here.
            // Content that yields nothing for the region is skipped.
            content->rotation = rotation;
            contents.push_back(*content);
        }
    }
}

std::vector<TextData> CAIAssExtrator::textsOf(ElementHandle element) const
{
    return CommonUtils::GenerateTextContent(ParseStructContent(element), m_pageInfo, m_para);
}

std::vector<ListItemData> CAIAssExtrator::ParseList(ElementHandle element) const
{
    std::vector<ListItemData> items;
    forEachChild(element, m_para.region, [&](const Child& child) {
        if (child.type != ElementType::ListItem)
            return;
        ListItemData item = ParseListItem(child.element);
        // ParseListItem adds an entry for each child that is no list, even one without text, so an
        // item with such a child stays. Only an item that has neither such a child nor nested
        // items is dropped.
        if (!item.texts.empty() || !item.sublist.items.empty())
            items.push_back(std::move(item));
    });
    return items;
}

ListItemData CAIAssExtrator::ParseListItem(ElementHandle element) const
{
    ListItemData item;
    item.box = clippedBox(element, m_para.region);
    forEachChild(element, m_para.region, [&](const Child& child) {
        // ParseList and ParseListItem call each other here, once per level of nesting. An item
        // with two nested lists of two and three items gets one sublist of five, under a box that
        // covers both.
        if (child.type == ElementType::List)
            appendSublist(item.sublist, {child.box, ParseList(child.element)});
        else
            item.texts.push_back(CommonUtils::SummarTextDataArray(textsOf(child.element)));
    });
    return item;
}

std::vector<TableRowData> CAIAssExtrator::ParseTable(ElementHandle element) const
{
    std::vector<TableRowData> rows;
    forEachChild(element, m_para.region, [&](const Child& child) {
        if (child.type != ElementType::TableRow)
            return;
        TableRowData row{child.box, ParseTableRow(child.element)};
        // A row without any cells is dropped, but one whose cells are all blank is kept.
        if (!row.cells.empty())
            rows.push_back(std::move(row));
    });
    return rows;
}

std::vector<TableCellData> CAIAssExtrator::ParseTableRow(ElementHandle element) const
{
    std::vector<TableCellData> cells;
    forEachChild(element, m_para.region, [&](const Child& child) {
        const bool isHeader = child.type == ElementType::TableHeaderCell;
        if (!isHeader && child.type != ElementType::TableDataCell)
            return;
        // A cell is added even when its text is empty, so that the cells after it keep their
        // position in the row.
        TextData joined = CommonUtils::SummarTextDataArray(textsOf(child.element));
        cells.push_back({child.box, isHeader,
                         HostStructElementGetIntAttr(child.element, sdk::ElementAttribute::RowSpan, kNoSpan, 0),
                         HostStructElementGetIntAttr(child.element, sdk::ElementAttribute::ColumnSpan, kNoSpan, 0),
                         std::move(joined.text), std::move(joined.pageObjects)});
    });
    return cells;
}

} // namespace aiass_extrator
