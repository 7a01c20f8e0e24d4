#pragma once

/// \file
/// The logical structure of a page, as the layout entries show it to the plug-in.

#include "devhost/core/geometry.h"
#include "devhost/core/live_objects.h"
#include "sdk/handles.h"
#include "sdk/records/layout.h"

#include <map>
#include <vector>

namespace devhost {

/// The type of the leaves, which stand for what the page draws. All other types are structure.
inline constexpr auto kContentType = static_cast<sdk::ElementType>(0x1000);

struct LayoutNode {
    sdk::ElementType type = sdk::ElementType::None;
    Rect box; ///< On the page as it is shown.

    // Structure
    std::vector<LayoutNode> children;
    std::map<sdk::ElementAttribute, float> attributes;

    // Content
    _t_ZPD_PageObject* object = nullptr;
    int itemStart = 0;
    int itemCount = 0;

    /// Adds a child, and grows the box around it.
    void append(LayoutNode child)
    {
        box = children.empty() ? child.box : united(box, child.box);
        children.push_back(std::move(child));
    }
};

/// What the plug-in holds of a tree: a handle that entries point at one node after another.
template<typename Handle>
struct LayoutCursor : Counted<Handle> {
    const LayoutNode* node = nullptr;
};

class EntryTable;

/// The entries that read a tree.
void bindLayoutCursors(EntryTable& table);

} // namespace devhost

struct _t_ZPD_LR_StructureElementRef : devhost::LayoutCursor<_t_ZPD_LR_StructureElementRef> {
};
struct _t_ZPD_LR_ElementRef : devhost::LayoutCursor<_t_ZPD_LR_ElementRef> {
};
struct _t_ZPD_LR_ContentElementRef : devhost::LayoutCursor<_t_ZPD_LR_ContentElementRef> {
};
struct _t_ZPD_LR_PageObjectElementRef : devhost::LayoutCursor<_t_ZPD_LR_PageObjectElementRef> {
};

/// Points at the parent of its elements.
struct _t_ZPD_LR_ElementArray : devhost::LayoutCursor<_t_ZPD_LR_ElementArray> {
};
