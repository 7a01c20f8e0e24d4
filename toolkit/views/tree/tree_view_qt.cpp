#include "toolkit/views/tree/tree_view_qt.h"

#include "toolkit/core/strings.h"
#include "toolkit/views/tree/tree_impl.h"

#include <QAccessible>
#include <QHeaderView>

#include <algorithm>
#include <utility>

namespace VUVUre {
namespace {

/// Under this role QStandardItem reports a change of its flags.
constexpr int kFlagsRole = Qt::UserRole - 1;

bool keepsRowHeight(const QVector<int>& roles)
{
    return !roles.isEmpty() && std::all_of(roles.begin(), roles.end(), [](int role) {
        return role == Qt::CheckStateRole || role == Qt::ForegroundRole || role >= kFlagsRole;
    });
}

} // namespace

QStandardItem* TreeViewQt::itemOf(const QModelIndex& index) const
{
    const auto* items = qobject_cast<const QStandardItemModel*>(index.model());
    return items ? items->itemFromIndex(index) : nullptr;
}

void TreeViewQt::editItem(const QStandardItem& item)
{
    edit(item.index(), AllEditTriggers, nullptr);
}

void TreeViewQt::requestColumnFit()
{
    if (!wordWrap() && updatesEnabled())
        m_columnFit.request();
}

void TreeViewQt::fitColumn()
{
    if (!qobject_cast<QStandardItemModel*>(model()))
        return;
    header()->resizeSection(0, 0);
    resizeColumnToContents(0);
}

void TreeViewQt::expandOrCollapse(const QModelIndex& index, bool expanded)
{
    // A header that fits its contents would measure every shown row at each expansion. It waits for the last call.
    QHeaderView& columns = *header();
    if (columns.sectionResizeMode(0) == QHeaderView::ResizeToContents) {
        columns.setSectionResizeMode(0, QHeaderView::Interactive);
        m_contentsFitHeldFor = model();
        m_contentsFit.request();
    }
    setExpanded(index, expanded);
}

void TreeViewQt::fitContentsAgain()
{
    // Switching modes sets the header up anew.
    if (const QPointer<QAbstractItemModel> heldFor = std::exchange(m_contentsFitHeldFor, nullptr);
        heldFor && heldFor == model())
        header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
}

// QTreeView looks for the row of each new or changed item among all visible rows, which makes work on many items
// quadratic. It does not while a layout is pending, and a change that moves no row needs no more than a repaint.

void TreeViewQt::rowsInserted(const QModelIndex& parent, int first, int last)
{
    scheduleDelayedItemsLayout();
    QTreeView::rowsInserted(parent, first, last);
    requestColumnFit();
}

void TreeViewQt::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    if (keepsRowHeight(roles) && !QAccessible::isActive()) {
        viewport()->update();
        return;
    }

    if (roles.contains(Qt::SizeHintRole))
        scheduleDelayedItemsLayout();
    // Before the handlers, which may remove the item.
    QTreeView::dataChanged(topLeft, bottomRight, roles);
    if (topLeft != bottomRight || !topLeft.isValid())
        return;

    if (roles.contains(Qt::DisplayRole) && !reportTextChange(itemOf(topLeft)))
        return;
    if (roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole) || roles.contains(Qt::DecorationRole))
        requestColumnFit();
}

bool TreeViewQt::reportTextChange(const ItemRef& item)
{
    const auto tree = ownerImpl();
    if (!tree || !item)
        return true;

    const std::wstring text = toWString(item->text());
    if (!fire(&TreeView::ItemTextChanged, item.get(), text))
        return false;
    if (item && !fire(&TreeView::ItemTextEdited, item.get(), toWString(item->data(PreviousTextRole).toString()), text))
        return false;
    if (item) {
        item->setData(item->text(), PreviousTextRole);
        tree->SetWrappedTextSizeHint(item, false);
    }
    return true;
}

void TreeViewQt::paintEvent(QPaintEvent* event)
{
    flushColumnFit();
    QTreeView::paintEvent(event);
}

void TreeViewQt::scrollContentsBy(int dx, int dy)
{
    QTreeView::scrollContentsBy(dx, dy);
    // A label's editor is no child of the viewport, so scrolling does not carry it along.
    updateEditorGeometries();
}

} // namespace VUVUre
