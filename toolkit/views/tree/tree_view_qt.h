#pragma once

#include "toolkit/core/control_link.h"
#include "toolkit/views/coalesced_call.h"
#include "toolkit/views/tree/item_ref.h"
#include "toolkit/views/tree/tree_view.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTreeView>

#include <unordered_set>
#include <vector>

namespace VUVUre {

/// The widget of a TreeView: a QTreeView with a fitted column and its own rules for selecting and moving items.
class TreeViewQt : public QTreeView, public ControlLink<TreeView>
{
    Q_OBJECT

public:
    using QTreeView::AboveItem;
    using QTreeView::BelowItem;
    using QTreeView::DropIndicatorPosition;
    using QTreeView::OnItem;

    using QTreeView::QTreeView;

    /// Null for an invalid index, and in virtual mode.
    QStandardItem* itemOf(const QModelIndex& index) const;
    QStandardItem* currentItem() const { return itemOf(currentIndex()); }
    /// Opens the item's editor whatever the edit triggers, unless one is open already.
    void editItem(const QStandardItem& item);

    /// Fits the column to the widest visible item, in standard mode.
    void fitColumn();
    /// Has the column fitted soon, unless texts wrap or updates are off.
    void requestColumnFit();
    /// To be called before the column's width is relied on.
    void flushColumnFit()
    {
        m_contentsFit.flush();
        m_columnFit.flush();
    }
    /// Expands or collapses the index. A header that fits its contents is fitted once, after a run of these.
    void expandOrCollapse(const QModelIndex& index, bool expanded);

    // selection.cpp

    /// In single selection the item always becomes current, and replaces the selection.
    void SelectItem(QStandardItem* item, bool makeCurrent);
    void DeselectItem(QStandardItem* item);
    /// Selects the siblings from one to the other, in place of the range list.
    bool SelectItems(QStandardItem* from, QStandardItem* to);
    /// Deselects the items of the range list, but for `keep`.
    void ClearSelectedItems(QStandardItem* keep);
    /// Deselects the item's descendants.
    void ClearAllChildNodeState(QStandardItem* item);
    /// Removes the item's row once its subtree's deselection has been reported. False when nothing was removed.
    bool removeItemRow(const ItemRef& item);
    bool IsAnyParentNodeSelected(QStandardItem* item) const;
    bool isSelected(const QStandardItem* item) const;
    /// Of the items, the one that is shown highest.
    QStandardItem* GetTopItem(const std::vector<QStandardItem*>& items) const;

    // drag_and_drop.cpp

    void SetDragAndDropCanMove(const TreeView::DropVeto& canMove) { m_canMove = canMove; }
    /// What dropping the selected items there does. `point` is in the viewport.
    void dropSelection(const QPoint& point, DropIndicatorPosition position);
    /// Replaces the items by copies that follow `target` (null: at the very top), or are its first children.
    void MoveTreeItems(std::vector<QStandardItem*>& items, QStandardItem* target, bool asChild);

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles) override;
    void rowsInserted(const QModelIndex& parent, int first, int last) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

    // input.cpp
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    // drag_and_drop.cpp
    /// A deletion of this widget or of a window that holds it, asked for with deleteLater() while the drag runs,
    /// waits until the drag is over.
    void startDrag(Qt::DropActions supportedActions) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    /// False when a handler has deleted the widget.
    bool reportTextChange(const ItemRef& item);

    void makeCurrent(const QStandardItem& item);
    std::unordered_set<QStandardItem*> selectedItems() const;
    /// Deselects the items in one change. False when the widget is gone afterwards.
    bool deselectItems(const std::vector<ItemRef>& items);
    /// Deselects the item and its descendants in one change. False when the widget is gone afterwards.
    bool deselectSubtree(QStandardItem& item);
    void pressWithShift(TreeView::impl& tree);
    void pressWithControl(TreeView::impl& tree);
    void pressPlain(TreeView::impl& tree, QMouseEvent* event);
    void releaseRightButton(const TreeView::impl& tree, const QPoint& point);

    /// Copies the item with its subtree into `newParent` (null: the top level), behind `after` or else first.
    QStandardItem* MoveItem(TreeView::impl& tree, const QStandardItem& source, QStandardItem* newParent,
                            QStandardItem* after);

    void fitContentsAgain();

    CoalescedCall m_columnFit{[this] { fitColumn(); }};
    CoalescedCall m_contentsFit{[this] { fitContentsAgain(); }};
    QPointer<QAbstractItemModel> m_contentsFitHeldFor; ///< The model that the header fitted before it was held.
    QElapsedTimer m_pressTimer;                        ///< Runs from a press that may start a drag to its release.
    ItemRef m_pressedItem;
    TreeView::DropVeto m_canMove;
    bool m_dragOver = false; ///< From the first move of a drag over an item until the next drop.
};

} // namespace VUVUre
