#include "toolkit/views/list/cell_item.h"

#include "toolkit/views/list/list_box_impl.h"

#include <limits>
#include <utility>

namespace VUVUre {
namespace {

/// The rank of a cell that was not in the column when the order was found.
constexpr int kUnranked = std::numeric_limits<int>::max();

int rankOf(const QTableWidgetItem* cell, const std::unordered_map<const QTableWidgetItem*, int>& ranks)
{
    const auto found = ranks.find(cell);
    return found == ranks.end() ? kUnranked : found->second;
}

} // namespace

CustomQTableWidgetItem::CustomQTableWidgetItem(const QString& text, ControlLink<ListBox> list)
    : QTableWidgetItem(text)
    , m_list(std::move(list))
{}

bool CustomQTableWidgetItem::operator<(const QTableWidgetItem& other) const
{
    const auto list = m_list.ownerImpl();
    if (!list)
        return QTableWidgetItem::operator<(other);
    if (const auto* ranks = list->sortRanks)
        return rankOf(this, *ranks) < rankOf(&other, *ranks);
    // A sort that the list has not prepared, such as QTableWidget::sortItems(), moves nothing.
    return false;
}

bool isExcludedFromSorting(const QTableWidgetItem* cell)
{
    const auto* own = dynamic_cast<const CustomQTableWidgetItem*>(cell);
    return own && own->excluded;
}

} // namespace VUVUre
