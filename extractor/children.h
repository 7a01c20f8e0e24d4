#pragma once

/// \file
/// Walking the children of a recognised element.

#include "extractor/common_utils.h"
#include "sdk/entries/geometry.h"
#include "sdk/entries/layout.h"

#include <optional>

namespace aiass_extrator {

using ElementHandle = _t_ZPD_LR_StructureElementRef*;

/// The element's box, clipped to the area of interest.
__ZT_FloatRect__ clippedBox(ElementHandle element, __ZT_FloatRect__ region);

/// Steps through an element's children. It makes the host's handles once, and reuses them for every child.
class ChildCursor
{
public:
    explicit ChildCursor(ElementHandle parent);

    /// Moves to the first child, or the next one; false at the end.
    bool next();

    bool isStructure() const;
    bool isContent() const;

    /// The child as a structure element, until the cursor moves; null when it cannot be viewed as one.
    ElementHandle structure();

    /// The child as content, without its rotation. Nothing when it has no page object or lies outside the region.
    std::optional<ContentElementInfo> content(__ZT_FloatRect__ region);

private:
    sdk::StructElementArray m_children;
    sdk::StructElementRef m_child;
    sdk::StructElement m_structure;
    sdk::ContentElement m_content;
    sdk::PageObjectElement m_pageObject;
    int m_count = 0;
    int m_nextIndex = 0;
};

/// A structure element that reaches into the area of interest.
struct Child {
    ElementHandle element;
    ElementType type;
    __ZT_FloatRect__ box; ///< Clipped, and never empty.
};

/// Calls \p visit with each such child, in order.
template<typename Visit>
void forEachChild(ElementHandle parent, __ZT_FloatRect__ region, Visit visit)
{
    for (ChildCursor cursor(parent); cursor.next();) {
        const ElementHandle element = cursor.isStructure() ? cursor.structure() : nullptr;
        if (!element)
            continue;
        const __ZT_FloatRect__ box = clippedBox(element, region);
        if (!HostFloatRectIsEmpty(box))
            visit(Child{element, HostStructElementGetType(element), box});
    }
}

} // namespace aiass_extrator
