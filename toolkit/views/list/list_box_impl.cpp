/*
 * Prepares the table behind a list and connects it to the list's handlers and bookkeeping. The
 * constructor installs the delegate, the defaults and a single column before it connects any
 * signals, so that this preparation reaches none of the slots. After that, signals from the table,
 * its model, its selection model and its header drive the list: some go out as signals of the
 * owner, others keep counts, flags and row order up to date.
 */
#include "toolkit/views/list/list_box_impl.h"

#include "toolkit/views/list/header_proxy_style.h"
#include "toolkit/views/list/item_delegate.h"

#include <QHeaderView>

namespace VUVUre {
namespace {

constexpr int kMinimumSectionSize = 10;
constexpr int kDefaultRowHeight = 14;

} // namespace

ListBoxImpl::ListBoxImpl(ListBox& owner)
    : ControlImpl(owner)
{
    ListBoxQt& table = *widget();
    m_delegate = new ItemDelegate(link(), &table);
    table.setItemDelegate(m_delegate);
    setUpTable(table);
    resetColumns(1);
    connectTable(table);

    headerStyle = new HeaderProxyStyle;
    // setStyle() does not take ownership, so the table becomes the parent that deletes the style.
    headerStyle->setParent(&table);
    table.horizontalHeader()->setStyle(headerStyle);
    m_savedPalette = table.palette();
}

void ListBoxImpl::setUpTable(ListBoxQt& table)
{
    QHeaderView& rows = *table.verticalHeader();
    rows.hide();
    rows.setMinimumSectionSize(kMinimumSectionSize);
    rows.setDefaultSectionSize(kDefaultRowHeight);
    rows.setSectionResizeMode(QHeaderView::ResizeToContents);

    QHeaderView& columns = *table.horizontalHeader();
    columns.hide();
    columns.setMinimumSectionSize(kMinimumSectionSize);
    columns.setSectionResizeMode(QHeaderView::Interactive);
    columns.setDefaultAlignment(Qt::AlignLeft);

    table.setShowGrid(false);
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table.setWordWrap(false);
    table.setTabKeyNavigation(false);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void ListBoxImpl::connectTable(ListBoxQt& table)
{
    // Makes a slot that passes on the row only for a cell that holds an item: if row 3 has an item
    // in column 0 alone, a click there reports 3 and a click in column 1 reports nothing.
    const auto forCells = [this](Signal<int> ListBox::*signal) {
        return [this, signal](int row, int column) {
            if (widget()->item(row, column))
                fire(signal, row);
        };
    };
    onSignal(&table, &QTableWidget::cellClicked, forCells(&ListBox::RowClicked));
    onSignal(&table, &QTableWidget::cellDoubleClicked, forCells(&ListBox::RowDoubleClicked));
    // Not itemChanged: an item has to search the table for its row.
    onSignal(&table, &QTableWidget::cellChanged, [this](int row, int column) { onCellChanged(row, column); });
    onSignal(table.model(), &QAbstractItemModel::layoutChanged, [this] { orderIsStale = false; });
    // Whichever way rows go, or all cells at once.
    onSignal(table.model(), &QAbstractItemModel::rowsAboutToBeRemoved,
             [this](const QModelIndex&, int first, int last) { countExcludedRows(first, last, -1); });
    // A reset announces no removed rows, so the count starts again from zero over what is left.
    // With no rows the range runs from 0 to -1 and is empty.
    onSignal(table.model(), &QAbstractItemModel::modelReset, [this] {
        excludedRows = 0;
        countExcludedRows(0, withWidgetOr(0, &QTableWidget::rowCount) - 1, 1);
    });
    onSignal(table.selectionModel(), &QItemSelectionModel::selectionChanged,
             [this](const QItemSelection& selected, const QItemSelection& deselected) {
                 onSelectionChanged(selected, deselected);
             });
    // In place of the table's own sorting, which SortingEnable() cuts off.
    onSignal(table.horizontalHeader(), &QHeaderView::sortIndicatorChanged, [this](int, Qt::SortOrder) { sortRows(); });
    onSignal(table.horizontalHeader(), &QHeaderView::sectionClicked,
             [this](int column) { fire(&ListBox::HeaderClicked, column); });
    onSignal(table.horizontalHeader(), &QHeaderView::sectionResized,
             [this](int column, int, int width) { onColumnResized(column, width); });
}

Point ListBoxImpl::ScreenToClient(Point point) const
{
    // Undoes the shift in ClientToScreen(): with a header 20 high, a client y of 5 goes into the
    // base conversion as 25 there, and the 20 comes off again here.
    point.y -= requireWidget().horizontalHeader()->height();
    return BaseImplQt::ScreenToClient(point);
}

Point ListBoxImpl::ClientToScreen(Point point) const
{
    point.y += requireWidget().horizontalHeader()->height();
    return BaseImplQt::ClientToScreen(point);
}

void ListBoxImpl::SetAcceptDrop(bool accept)
{
    BaseImplQt::SetAcceptDrop(accept);
    // Rows dragged within the table arrive as drops too, so the table goes on taking drops while
    // dragsRows is set, even if `accept` is false.
    withWidget(&QWidget::setAcceptDrops, accept || dragsRows);
}

} // namespace VUVUre
