#include "extractor/children.h"

namespace aiass_extrator {

__ZT_FloatRect__ clippedBox(ElementHandle element, __ZT_FloatRect__ region)
{
    return CommonUtils::GetIntersectRect(HostStructElementGetBBox(element, 0), region);
}

ChildCursor::ChildCursor(ElementHandle parent)
    : m_children(HostStructElementArrayNew())
    , m_child(HostStructElementRefNew())
    , m_structure(HostStructElementNew())
{
    HostStructElementGetChildren(parent, m_children.out());
    m_count = HostStructElementArrayGetCount(m_children);
}

bool ChildCursor::next()
{
    while (m_nextIndex < m_count) {
        if (HostStructElementArrayGetAt(m_children, m_nextIndex++, m_child.out()))
            return true;
    }
    return false;
}

bool ChildCursor::isStructure() const
{
    return HostStructElementRefIsStructKind(HostStructElementRefGetKind(m_child));
}

bool ChildCursor::isContent() const
{
    return HostStructElementRefIsContentKind(HostStructElementRefGetKind(m_child));
}

ElementHandle ChildCursor::structure()
{
    return HostStructElementRefGetStructElement(m_child, m_structure.out()) ? m_structure.get() : nullptr;
}

std::optional<ContentElementInfo> ChildCursor::content(__ZT_FloatRect__ region)
{
    if (!m_content) {
        m_content.reset(HostContentElementNew());
        m_pageObject.reset(HostPageObjectElementNew());
    }
    if (!HostStructElementRefGetContentElement(m_child, m_content.out()))
        return std::nullopt;

    ContentElementInfo info;
    HostContentElementGetBBox(m_content, &info.box, 1);
    info.box = CommonUtils::GetIntersectRect(info.box, region);
    if (HostFloatRectIsEmpty(info.box))
        return std::nullopt;

    HostContentElementGetItemRange(m_content, &info.itemStart, &info.itemCount);
    if (HostContentElementGetPageObjectElement(m_content, m_pageObject.out()))
        info.pageObject = HostPageObjectElementGetPageObject(m_pageObject);
    return info.pageObject ? std::optional(info) : std::nullopt;
}

} // namespace aiass_extrator
