#include "toolkit/views/tree/standard_item.h"

#include "toolkit/views/tree/item_walks.h"

#include <utility>

namespace VUVUre {

CustStandardItem::CustStandardItem(const QString& text, std::shared_ptr<const ItemContext> context)
    : QStandardItem(text)
    , m_context(std::move(context))
{}

bool CustStandardItem::operator<(const QStandardItem& other) const
{
    if (!m_context->sortFunction || !isInSortScope())
        return false;
    return sortsBefore<QStandardItem>(m_context->sortFunction, *this, other, m_context->store,
                                      ItemContext::kDataColumn);
}

bool CustStandardItem::isInSortScope() const
{
    const QStandardItem* scope = m_context->sortScope;
    if (isTopLevelParent(scope))
        return m_context->sortRecursive || !parent();
    if (!m_context->sortRecursive)
        return parent() == scope;
    return anyUpwardsFrom(parent(), [scope](const QStandardItem* ancestor) { return ancestor == scope; });
}

} // namespace VUVUre
