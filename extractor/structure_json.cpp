/*
 * Turns the element tree of a page into JSON text. ExtratorPageStructureToJson gets the tree from
 * ExtratorPageStructure, and toJson picks the form for each element by its type. Sections lead
 * back into TransformElementArrayToJson and nested lists into TransformListItemDataArrayToJson, so
 * the output nests as deeply as the records do. The Transform methods build their arrays by
 * appending to a null value, so an empty input comes out as null and not as an empty array.
 */
#include "common/json_conversions.h"
#include "common/json_text.h"
#include "extractor/page_extractor.h"

#include <map>

namespace aiass_extrator {
namespace {

/// Null for a type that is no text.
const char* textKindName(ElementType type)
{
    static const std::map<ElementType, const char*> names{
        {ElementType::Paragraph, "paragraph"}, {ElementType::Caption, "caption"},  {ElementType::Heading, "header"},
        {ElementType::Heading1, "header1"},    {ElementType::Heading2, "header2"}, {ElementType::Heading3, "header3"},
        {ElementType::Heading4, "header4"},    {ElementType::Heading5, "header5"}, {ElementType::Heading6, "header6"},
        {ElementType::HeadingN, "headerN"},
    };
    const auto found = names.find(type);
    return found != names.end() ? found->second : nullptr;
}

Json::Value joinedText(const std::vector<TextData>& runs)
{
    // The runs become one string here, so their separate boxes do not reach the output.
    return lenient::fromWString(CommonUtils::SummarTextDataArray(runs).text);
}

/// An element whose "data" has one member. The value is moved in, as it may be a whole subtree.
Json::Value elementObject(const char* type, __ZT_FloatRect__ box, const char* key, Json::Value value)
{
    Json::Value object;
    object["type"] = type;
    object["rect"] = CAIAssExtrator::TransformRectToJson(box);
    object["data"][key] = std::move(value);
    return object;
}

Json::Value figureElements(const ElementData& figure)
{
    Json::Value elements = CAIAssExtrator::TransformImageDataArrayToJson(figure.images);
    // The pictures come first and the labels after them, whatever their order on the page. The
    // loop runs over a temporary array that nothing else uses, so its values can be moved out.
    for (Json::Value& label : CAIAssExtrator::TransformTextDataArrayToJson(figure.figureTexts))
        elements.append(std::move(label));
    return elements;
}

/// Null for a type that is not written.
Json::Value toJson(const ElementData& element)
{
    // The field read in each case is the one that the element's type fills; the others hold
    // defaults.
    switch (element.type) {
    case ElementType::Section:
        return elementObject("sections", element.sectionBox, "elements",
                             CAIAssExtrator::TransformElementArrayToJson(element.children));
    case ElementType::List:
        return elementObject("list", element.list.box, "listItems",
                             CAIAssExtrator::TransformListItemDataArrayToJson(element.list.items));
    case ElementType::Table:
        return elementObject("table", element.table.box, "rows",
                             CAIAssExtrator::TransformTableRowDataArrayToJson(element.table.rows));
    case ElementType::Figure:
        return elementObject("figure", element.figureBox, "elements", figureElements(element));
    default:
        const char* name = textKindName(element.type);
        // A type without a name gives null, which TransformElementArrayToJson takes as the sign to
        // leave the element out.
        return name ? elementObject(name, element.text.box, "content", joinedText(element.text.texts)) : Json::Value();
    }
}

} // namespace

std::string CAIAssExtrator::ExtratorPageStructureToJson()
{
    const std::vector<ElementData> elements = ExtratorPageStructure();
    // A pause request can leave the walk incomplete, so null is written then instead of part of a
    // page.
    return writeJson(elements.empty() || IsNeedPause() ? Json::Value() : TransformElementArrayToJson(elements));
}

std::string CAIAssExtrator::GetJsonForamtVersion()
{
    return "1.0.0";
}

Json::Value CAIAssExtrator::TransformElementArrayToJson(const std::vector<ElementData>& elements)
{
    Json::Value array;
    for (const ElementData& element : elements) {
        // A Json::Value converts to false only when it is null. Objects from elementObject have at
        // least a type, so they pass.
        if (Json::Value object = toJson(element))
            array.append(std::move(object));
    }
    return array;
}

Json::Value CAIAssExtrator::TransformImageDataArrayToJson(const std::vector<ImageData>& images)
{
    Json::Value array;
    for (const ImageData& image : images) {
        Json::Value& object =
            array.append(elementObject("image", image.box, "content", lenient::fromWString(image.data)));
        // The number is written as a string, and a picture without a stream gets "0".
        object["data"]["dicId"] = std::to_string(image.objectNumber);
    }
    return array;
}

Json::Value CAIAssExtrator::TransformTextDataArrayToJson(const std::vector<TextData>& runs)
{
    Json::Value array;
    for (const TextData& run : runs)
        array.append(elementObject("paragraph", run.box, "content", lenient::fromWString(run.text)));
    return array;
}

Json::Value CAIAssExtrator::TransformListItemDataArrayToJson(const std::vector<ListItemData>& items)
{
    Json::Value array;
    for (const ListItemData& item : items) {
        Json::Value& object = array.append(Json::Value());
        object["rect"] = TransformRectToJson(item.box);
        object["content"] = joinedText(item.texts);
        // The nested items go directly under "sublist", without the box of the nested list. An
        // item that has no nested list gets null here.
        object["sublist"] = TransformListItemDataArrayToJson(item.sublist.items);
    }
    return array;
}

Json::Value CAIAssExtrator::TransformTableRowDataArrayToJson(const std::vector<TableRowData>& rows)
{
    Json::Value array;
    for (const TableRowData& row : rows)
        array.append(Json::Value())["cells"] = TransformTableCellDataArrayToJson(row.cells);
    return array;
}

Json::Value CAIAssExtrator::TransformTableCellDataArrayToJson(const std::vector<TableCellData>& cells)
{
    Json::Value array;
    for (const TableCellData& cell : cells) {
        Json::Value& object = array.append(Json::Value());
        object["rect"] = TransformRectToJson(cell.box);
        object["kind"] = cell.isHeader ? "columnHeader" : "column";
        // Spans are written as they were read, so -1 in the output means that the host gave none.
        object["rowspan"] = cell.rowSpan;
        object["colspan"] = cell.colSpan;
        object["content"] = lenient::fromWString(cell.text);
    }
    return array;
}

Json::Value CAIAssExtrator::TransformRectToJson(__ZT_FloatRect__ box)
{
    Json::Value array;
    // The order is top, bottom, left, right. A box from 10 to 110 across and from 20 to 50 upwards
    // becomes [50, 20, 10, 110].
    for (const float edge : {box.top, box.bottom, box.left, box.right})
        array.append(static_cast<double>(edge));
    return array;
}

} // namespace aiass_extrator
