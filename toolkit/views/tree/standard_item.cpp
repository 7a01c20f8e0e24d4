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
    const auto* ranks = m_context->sortRanks;
    if (!ranks)
        return false;
    const auto own = ranks->find(this);
    const auto others = ranks->find(&other);
    return own != ranks->end() && others != ranks->end() && own->second < others->second;
}

bool takesPartInSort(const QStandardItem& item, const ItemContext& context)
{
    const QStandardItem* scope = context.sortScope;
    if (isTopLevelParent(scope))
        return context.sortRecursive || !item.parent();
    if (!context.sortRecursive)
        return item.parent() == scope;
    return anyUpwardsFrom(item.parent(), [scope](const QStandardItem* ancestor) { return ancestor == scope; });
}

} // namespace VUVUre
