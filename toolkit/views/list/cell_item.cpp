#include "toolkit/views/list/cell_item.h"

#include "toolkit/views/item_data.h"
#include "toolkit/views/list/list_box_impl.h"

#include <QHeaderView>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace VUVUre {
namespace {

/// Two values are compared as the later of their two kinds.
enum class ValueKind { Integer, Real, Other };

ValueKind kindOf(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::QChar:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::ULong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return ValueKind::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return ValueKind::Real;
    default:
        return ValueKind::Other;
    }
}

} // namespace

CustomQTableWidgetItem::CustomQTableWidgetItem(const QString& text, int column, ControlLink<ListBox> list)
    : QTableWidgetItem(text)
    , m_column(column)
    , m_list(std::move(list))
{}

bool CustomQTableWidgetItem::operator<(const QTableWidgetItem& other) const
{
    const auto list = m_list.ownerImpl();
    if (!list)
        return QTableWidgetItem::operator<(other);
    if (!list->cellsToGather.empty())
        return list->cellsToGather.count(this) < list->cellsToGather.count(&other);

    const QVariant left = data(Qt::DisplayRole);
    const QVariant right = other.data(Qt::DisplayRole);
    const ValueKind kind = std::max(kindOf(left), kindOf(right));
    if (kind == ValueKind::Integer)
        return left.toLongLong() < right.toLongLong();
    if (kind == ValueKind::Real)
        return left.toDouble() < right.toDouble();

    if (const bool otherExcluded = isExcludedFromSorting(&other); excluded || otherExcluded) {
        // To come first either way, an excluded cell is the least in ascending order and the greatest in descending.
        const bool ascending = list->requireWidget().horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
        return excluded != otherExcluded && excluded == ascending;
    }

    const auto function = list->sortFunctions.find(m_column);
    if (function == list->sortFunctions.end()) {
        const auto sensitivity = list->sortsCaseSensitively ? Qt::CaseSensitive : Qt::CaseInsensitive;
        return QString::compare(left.toString(), right.toString(), sensitivity) < 0;
    }
    const QScopedValueRollback withinSort(list->comparing, true);
    return sortsBefore<QTableWidgetItem>(function->second, *this, other, list->itemData, m_column);
}

bool isExcludedFromSorting(const QTableWidgetItem* cell)
{
    const auto* own = dynamic_cast<const CustomQTableWidgetItem*>(cell);
    return own && own->excluded;
}

} // namespace VUVUre
