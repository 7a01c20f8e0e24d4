/// \file
/// The mouse and the keyboard. In a multi-selection, Shift selects a run of siblings, and Control toggles one item but
/// never leaves it selected together with an ancestor. Both count only when held alone.

#include "toolkit/controls/popups/context_menu.h"
#include "toolkit/views/tree/item_walks.h"
#include "toolkit/views/tree/tree_impl.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace VUVUre {
namespace {

/// How long the button must be held before moving starts a drag, so that a hasty click does not.
constexpr int kDragDelayMs = 200;

bool isShiftOrControl(Qt::KeyboardModifiers modifiers)
{
    return modifiers == Qt::ShiftModifier || modifiers == Qt::ControlModifier;
}

} // namespace

// Leaves the press to Qt unless the tree has its own selection rules and the left button hits an
// item's content. Such a press goes to one of three handlers, by the modifier held.
void TreeViewQt::mousePressEvent(QMouseEvent* event)
{
    const auto tree = ownerImpl();
    if (!tree || !tree->hasOwnSelectionRules()) {
        if (tree)
            tree->rangeList.clear();
        QTreeView::mousePressEvent(event);
        return;
    }

    // Started for any button, before the left one is singled out. mouseMoveEvent() measures the
    // delay with it, and the release invalidates it.
    if (tree->rowsDragAndDrop)
        m_pressTimer.start();
    if (event->button() != Qt::LeftButton) {
        QTreeView::mousePressEvent(event);
        return;
    }

    const auto hit = tree->hitAtCursor();
    const Qt::KeyboardModifiers modifiers = QGuiApplication::queryKeyboardModifiers();
    // Remembered even when the press misses the content, because the move and the release refer to
    // it later.
    m_pressedItem = hit.item;
    if (!hit.isOnContent()) {
        // Beside the content, a press with Shift or Control alone is dropped here; any other goes
        // to Qt.
        if (!isShiftOrControl(modifiers))
            QTreeView::mousePressEvent(event);
        return;
    }

    tree->rangeEnd = hit.item;
    if (modifiers == Qt::ShiftModifier)
        pressWithShift(*tree);
    else if (modifiers == Qt::ControlModifier)
        pressWithControl(*tree);
    else
        pressPlain(*tree, event);
}

void TreeViewQt::pressPlain(TreeView::impl& tree, QMouseEvent* event)
{
    // Without an anchor, the next Shift press starts its run at the item that is current by then.
    tree.rangeAnchor = nullptr;
    if (!fire(&TreeView::MultiSelectionStarted))
        return;
    // A press inside a selection that can be dragged leaves it to the release to reduce it.
    if (!tree.rowsDragAndDrop || !tree.rangeList.contains(m_pressedItem))
        ClearSelectedItems(m_pressedItem);
    // Asked again, because the signals sent since the press began may have run handlers that took
    // the widget away.
    if (tree.widget())
        QTreeView::mousePressEvent(event);
}

void TreeViewQt::pressWithShift(TreeView::impl& tree)
{
    const ItemRef pressed = m_pressedItem;
    if (!tree.rangeAnchor)
        tree.rangeAnchor = currentItem();
    // A run exists only among siblings, so a press in another family changes nothing and keeps the
    // anchor. Two top-level items both have a null parent() and so count as siblings.
    if (!tree.rangeAnchor || tree.rangeAnchor->parent() != pressed->parent())
        return;

    if (!fire(&TreeView::MultiSelectionStarted))
        return;
    SelectItems(tree.rangeAnchor, pressed);
    if (pressed)
        tree.fire(&TreeView::ItemClicked, pressed.get());
    tree.fire(&TreeView::MultiSelectionFinished);
}

void TreeViewQt::pressWithControl(TreeView::impl& tree)
{
    const ItemRef pressed = m_pressedItem;
    // Refuses an item below a selected ancestor, which would otherwise be selected together with
    // it. ClearAllChildNodeState() further down sees to the opposite case, the descendants of the
    // pressed item.
    if (!fire(&TreeView::MultiSelectionStarted) || !pressed || IsAnyParentNodeSelected(pressed))
        return;

    const ItemRef current = currentItem();
    // Read before the toggle, which may change the state of the current item as well.
    const bool currentWasSelected = isSelected(current);
    if (isSelected(pressed)) {
        {
            // Reported below, once the item is out of the range list too.
            const QScopedValueRollback silenced(tree.selectionSignalsEnabled, false);
            DeselectItem(pressed);
        }
        tree.fire(&TreeView::ItemSelectionChanged, pressed.get());
    } else {
        SelectItem(pressed, true);
    }
    if (pressed)
        tree.fire(&TreeView::ItemClicked, pressed.get());
    if (!tree.fire(&TreeView::MultiSelectionFinished) || !tree.widget())
        return;

    // Gives the previously current item its former state back. With A current and selected,
    // Control on B toggles B and then selects A again; had A been current but not selected, it
    // would be deselected.
    if (current != pressed && currentWasSelected)
        SelectItem(current, false);
    else if (current != pressed)
        DeselectItem(current);
    if (pressed)
        ClearAllChildNodeState(pressed);
    tree.rangeAnchor = nullptr;
}

void TreeViewQt::mouseReleaseEvent(QMouseEvent* event)
{
    // Done for every button and before any return: an invalid timer is what lets mouseMoveEvent()
    // pass later moves on to Qt when rows can be dragged.
    m_pressTimer.invalidate();
    const auto tree = ownerImpl();
    if (tree && event->button() == Qt::RightButton) {
        releaseRightButton(*tree, event->pos());
        return;
    }
    if (!tree || event->button() != Qt::LeftButton) {
        QTreeView::mouseReleaseEvent(event);
        return;
    }

    // Must precede the base class's handling of the release, because that is where Qt starts an
    // edit for SelectedClicked.
    if (owner()->IsEnabledEditItems() && !owner()->IsDisabledEditLabel(currentItem()))
        setEditTriggers(SelectedClicked);

    if (tree->multiSelection) {
        const auto hit = tree->hitAt(event->pos());
        // A release on an item but beside its content is dropped, except on the expander, which Qt
        // still has to handle.
        if (hit.item && !hit.isOnContent() && !(hit.zones & TreeView::HitExpander))
            return;
        // Does what pressPlain() put off: a press inside a draggable selection that led to no drag
        // now reduces the selection to the pressed item.
        if (tree->rowsDragAndDrop && !m_dragOver && !isShiftOrControl(QGuiApplication::queryKeyboardModifiers()))
            ClearSelectedItems(m_pressedItem);
    }
    if (tree->widget())
        QTreeView::mouseReleaseEvent(event);
}

void TreeViewQt::releaseRightButton(const TreeView::impl& tree, const QPoint& point)
{
    const QModelIndex index = indexAt(point);
    // The menu is shown only after a click on an item and after the signal has gone through. The
    // owner is looked up again afterwards, since a handler may have destroyed it.
    if (!index.isValid() || !tree.fireFor(index, &TreeView::ItemRightClicked, &TreeView::VirtualItemRightClicked))
        return;
    if (const auto menu = owner() ? owner()->GetContextMenu() : nullptr)
        menu->Show(true);
}

// Without row dragging, no move reaches Qt. With it, moves pass freely while no press is being
// timed; after a press they pass only once the delay is over and if the press hit an item. A move
// 150 ms after the press is ignored, one at 250 ms can start a drag.
void TreeViewQt::mouseMoveEvent(QMouseEvent* event)
{
    const auto tree = ownerImpl();
    if (tree && !tree->rowsDragAndDrop) {
        // Moving with the button down never extends the selection.
        if (event->buttons().testFlag(Qt::LeftButton))
            event->ignore();
    } else if (!m_pressTimer.isValid() || (m_pressTimer.elapsed() >= kDragDelayMs && m_pressedItem)) {
        QTreeView::mouseMoveEvent(event);
    } else {
        event->ignore();
    }
}

// Shift with Up or Down moves the end of the run by one sibling; every other key is left to Qt. At
// the first or last sibling there is no next item, and the selection stays as it is.
void TreeViewQt::keyPressEvent(QKeyEvent* event)
{
    const auto tree = ownerImpl();
    const bool down = event->key() == Qt::Key_Down;
    const bool extendsRun = event->modifiers().testFlag(Qt::ShiftModifier) && (down || event->key() == Qt::Key_Up);
    if (!tree || !tree->hasOwnSelectionRules() || !extendsRun) {
        QTreeView::keyPressEvent(event);
        return;
    }

    if (!fire(&TreeView::MultiSelectionStarted))
        return;
    QStandardItem* current = currentItem();
    if (!tree->rangeAnchor)
        tree->rangeAnchor = current;

    const ItemRef next = current ? siblingOf(*current, down) : nullptr;
    // A neighbour that is already selected means that the run shrinks. With rows 2 to 4 selected
    // and 4 current, Up finds row 3 selected and deselects row 4, which leaves 2 and 3.
    if (isSelected(next))
        DeselectItem(current);
    // Tested before each use, because the selection calls may run handlers that remove the item;
    // the ItemRef is null from then on.
    if (next)
        SelectItem(next, true);
    if (next)
        ClearAllChildNodeState(next);
}

void TreeViewQt::keyReleaseEvent(QKeyEvent* event)
{
    if (!fire(&TreeView::KeyReleased, SysKeyToAUIKey(event->key())))
        return;

    // Looked up only after the signal, whose handlers may have destroyed the tree. When the tree
    // propagates checks, Qt does not get the release, and letting go of Shift ends the run.
    const auto tree = ownerImpl();
    if (!tree || !tree->propagatesChecks())
        QTreeView::keyReleaseEvent(event);
    else if (event->key() == Qt::Key_Shift)
        tree->resetRange();
}

} // namespace VUVUre
