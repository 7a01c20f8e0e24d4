#include "toolkit/views/tree/item_model.h"

#include "toolkit/core/strings.h"
#include "toolkit/views/sort_order.h"
#include "toolkit/views/tree/item_walks.h"
#include "toolkit/views/tree/standard_item.h"

#include <QPointer>
#include <QScopedValueRollback>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace VUVUre {
namespace {

using Ranks = std::unordered_map<const QStandardItem*, int>;

/// What the sort function is shown of an item. It is read before the first call, so that what the function changes
/// meanwhile cannot make the order depend on when it did.
struct Entry {
    const QStandardItem* item;
    std::wstring text;
    any data;
};
using Family = std::vector<Entry>;

/// The children of each item in the subtree of `top`, `top` included, that take part in the sort.
std::vector<Family> familiesBelow(QStandardItem& top, const ItemContext& context)
{
    std::vector<Family> families;
    const auto addFamily = [&](const QStandardItem& holder) {
        const QStandardItem* first = holder.child(0);
        if (!first || !takesPartInSort(*first, context))
            return;
        Family& family = families.emplace_back();
        for (int row = 0; row < holder.rowCount(); ++row) {
            if (const QStandardItem* child = holder.child(row))
                family.push_back({child, toWString(child->text()), context.dataOf(*child)});
        }
    };
    addFamily(top);
    forEachDescendant(top, addFamily);
    return families;
}

/// Empty when the function threw, or when `goesOn()` turned false.
template<typename GoesOn>
std::optional<Ranks> rankFamilies(const std::vector<Family>& families, const TreeView::SortFunction& isLess,
                                  Qt::SortOrder order, const GoesOn& goesOn)
{
    Ranks ranks;
    for (const Family& family : families) {
        const auto before = [&](int left, int right) {
            const Entry& first = family[static_cast<std::size_t>(order == Qt::AscendingOrder ? left : right)];
            const Entry& second = family[static_cast<std::size_t>(order == Qt::AscendingOrder ? right : left)];
            return isLess(first.text, first.data, second.text, second.data);
        };
        const auto found = findOrder(static_cast<int>(family.size()), before, goesOn);
        if (!found)
            return std::nullopt;
        std::vector<const QStandardItem*> ordered;
        ordered.reserve(family.size());
        for (const int index : *found)
            ordered.push_back(family[static_cast<std::size_t>(index)].item);
        rankInOrder(ordered, order, ranks);
    }
    return ranks;
}

} // namespace

TreeItemModel::TreeItemModel(std::shared_ptr<ItemContext> context, QObject* parent)
    : QStandardItemModel(parent)
    , m_context(std::move(context))
{}

void TreeItemModel::sort(int column, Qt::SortOrder order)
{
    sortFrom(*invisibleRootItem(), column, order);
}

void TreeItemModel::sortBelow(QStandardItem& parent)
{
    sortFrom(parent, 0, Qt::AscendingOrder);
}

void TreeItemModel::sortFrom(QStandardItem& top, int column, Qt::SortOrder order)
{
    // Held here, because the function may destroy the model.
    const std::shared_ptr<ItemContext> context = m_context;
    if (!context->sortFunction || context->sorting)
        return;

    // Also while Qt sorts, whose signals run handlers.
    const QScopedValueRollback sorting(context->sorting, true);
    const QPointer<TreeItemModel> self = this;
    // A copy, so that the function is the same throughout.
    const TreeView::SortFunction isLess = context->sortFunction;
    const std::optional<Ranks> ranks =
        rankFamilies(familiesBelow(top, *context), isLess, order, [&self] { return !self.isNull(); });
    if (!self || !ranks)
        return;

    const QScopedValueRollback<const Ranks*> ranked(context->sortRanks, &*ranks);
    if (&top == invisibleRootItem())
        QStandardItemModel::sort(column, order);
    else
        top.sortChildren(column, order);
}

} // namespace VUVUre
