#include "devhost/core/entry_table.h"
#include "devhost/layout/tree.h"
#include "sdk/entries/layout.h"

namespace devhost {
namespace {

using Structure = _t_ZPD_LR_StructureElementRef;
using Array = _t_ZPD_LR_ElementArray;
using Reference = _t_ZPD_LR_ElementRef;
using Content = _t_ZPD_LR_ContentElementRef;
using ObjectElement = _t_ZPD_LR_PageObjectElementRef;

/// A cursor that points nowhere reads as an empty node.
template<typename Cursor>
const LayoutNode& nodeOf(const Cursor* cursor)
{
    static const LayoutNode none;
    return cursor && cursor->node ? *cursor->node : none;
}

/// Points the cursor at the node, provided that \p fits.
template<typename Cursor>
bool pointAt(Cursor** out, const LayoutNode& node, bool fits)
{
    (*out)->node = fits ? &node : nullptr;
    return fits;
}

bool isStructureKind(sdk::ElementType type)
{
    return type != sdk::ElementType::None && type != kContentType;
}

template<typename Value>
Value attributeOf(Structure* element, sdk::ElementAttribute tag, Value fallback, int /*index*/)
{
    const auto& attributes = nodeOf(element).attributes;
    const auto found = attributes.find(tag);
    return found != attributes.end() ? static_cast<Value>(found->second) : fallback;
}

int countOf(Array* array)
{
    return static_cast<int>(nodeOf(array).children.size());
}

void bindStructure(EntryTable& table)
{
    table.bind<HostStructElementNew>(create<Structure>);
    table.bind<HostStructElementRelease>(destroy<Structure>);
    table.bind<HostStructElementGetType>([](Structure* element) { return nodeOf(element).type; });
    table.bind<HostStructElementGetBBox>([](Structure* element, int) { return nodeOf(element).box; });
    table.bind<HostStructElementGetChildren>([](Structure* element, Array** out) { (*out)->node = &nodeOf(element); });
    table.bind<HostStructElementGetIntAttr>(attributeOf<int>);
    table.bind<HostStructElementGetRotation>(attributeOf<float>);
}

void bindChildren(EntryTable& table)
{
    table.bind<HostStructElementArrayNew>(create<Array>);
    table.bind<HostStructElementArrayRelease>(destroy<Array>);
    table.bind<HostStructElementArrayGetCount>(countOf);
    table.bind<HostStructElementArrayGetAt>([](Array* array, int index, Reference** out) {
        return index >= 0 && index < countOf(array)
               && pointAt(out, nodeOf(array).children[static_cast<std::size_t>(index)], true);
    });

    table.bind<HostStructElementRefNew>(create<Reference>);
    table.bind<HostStructElementRefRelease>(destroy<Reference>);
    table.bind<HostStructElementRefGetKind>([](Reference* child) { return nodeOf(child).type; });
    table.bind<HostStructElementRefIsStructKind>(isStructureKind);
    table.bind<HostStructElementRefIsContentKind>([](sdk::ElementType type) { return type == kContentType; });
    table.bind<HostStructElementRefGetStructElement>([](Reference* child, Structure** out) {
        return pointAt(out, nodeOf(child), isStructureKind(nodeOf(child).type));
    });
    table.bind<HostStructElementRefGetContentElement>([](Reference* child, Content** out) {
        return pointAt(out, nodeOf(child), nodeOf(child).type == kContentType);
    });
}

void bindContent(EntryTable& table)
{
    table.bind<HostContentElementNew>(create<Content>);
    table.bind<HostContentElementRelease>(destroy<Content>);
    table.bind<HostContentElementGetBBox>([](Content* content, Rect* out, int) { *out = nodeOf(content).box; });
    table.bind<HostContentElementGetItemRange>([](Content* content, int* start, int* count) {
        *start = nodeOf(content).itemStart;
        *count = nodeOf(content).itemCount;
    });
    table.bind<HostContentElementGetPageObjectElement>([](Content* content, ObjectElement** out) {
        return pointAt(out, nodeOf(content), nodeOf(content).object != nullptr);
    });

    table.bind<HostPageObjectElementNew>(create<ObjectElement>);
    table.bind<HostPageObjectElementRelease>(destroy<ObjectElement>);
    table.bind<HostPageObjectElementGetPageObject>([](ObjectElement* element) { return nodeOf(element).object; });
}

} // namespace

void bindLayoutCursors(EntryTable& table)
{
    bindStructure(table);
    bindChildren(table);
    bindContent(table);
}

} // namespace devhost
