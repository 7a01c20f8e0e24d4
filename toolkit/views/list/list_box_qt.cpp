/*
 * Applies the list's own rules to mouse, key, focus and drop events, around the handling that
 * QTableWidget gives them. A press deals with the old selection and the check boxes before Qt
 * selects, and leaves flags that the following moves and the release read. Handlers that run in
 * between may destroy the widget, hence the checks before its members are used again. Column fits
 * are gathered in a set and done together before the next layout.
 */
#include "toolkit/views/list/list_box_qt.h"

#include "toolkit/views/list/list_box_impl.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPointer>
#include <QScopedValueRollback>
#include <QtGui/qevent.h>

#include <algorithm>
#include <utility>

namespace VUVUre {
namespace {

bool isSelectAll(const QKeyEvent& event)
{
    return event.key() == Qt::Key_A && event.modifiers() != Qt::NoModifier;
}

void toggleCheck(ListBoxImpl& list, int row)
{
    list.SetCheck(row, !list.GetCheck(row));
}

/// What a mouse press on a row does to the check boxes.
void checkOnPress(ListBoxImpl& list, const ListBoxImpl::FollowedRow& pressed, bool isOnCheckBox)
{
    if (list.checkMode == ListBox::CheckMode::ToggleOnPress && isOnCheckBox)
        toggleCheck(list, pressed.row());
    if (list.checkMode != ListBox::CheckMode::FollowsSelection)
        return;

    if (!list.singleSelection && isOnCheckBox)
        list.ClearSel();
    // In multiple selection, Shift alone makes a range; with Ctrl held as well, the row is
    // toggled. The row is asked for again below because ClearSel() may have run handlers that
    // moved it.
    if (list.singleSelection || QGuiApplication::queryKeyboardModifiers() != Qt::ShiftModifier) {
        toggleCheck(list, pressed.row());
        return;
    }

    // The range starts at the current row. The rest is checked as it joins the selection.
    list.SetCheck(list.withWidgetOr(-1, &QTableWidget::currentRow), true);
    list.SetCheck(pressed.row(), list.GetCheck(pressed.row()));
}

} // namespace

bool ListBoxQt::isMultiSelection() const
{
    const auto list = ownerImpl();
    return list && !list->singleSelection;
}

void ListBoxQt::setSelectsOnFocus(bool enable)
{
    m_selectsOnFocus = enable;
    // A press under the old setting may have left this true. With the setting off, a release would
    // not clear it, and mouse moves would stay withheld from Qt.
    m_keepsPressSelection = false;
}

void ListBoxQt::mousePressEvent(QMouseEvent* event)
{
    const auto list = ownerImpl();
    if (!list) {
        QTableWidget::mousePressEvent(event);
        return;
    }

    const QPoint position = viewport()->mapFromGlobal(QCursor::pos());
    unsigned int flags = 0;
    // Followed by index, as MultiSelectionStarted handlers may move or remove the row. Without a
    // hit the row is -1, and the press counts as one on nothing.
    const auto pressed = list->follow(HitTest(fromQt(position), &flags, nullptr, nullptr) ? rowAt(position.y()) : -1);
    if (isMultiSelection() && !fire(&ListBox::MultiSelectionStarted))
        return;

    if (pressed.isValid()) {
        pressOnRow(pressed.row());
        checkOnPress(*list, pressed, (flags & ListBox::kHitCheckBox) != 0);
    } else {
        pressOnNothing(event->button());
    }

    if (!list->widget())
        return;
    // Set only after the selection has been dealt with: the press that brings the focus does not
    // clear it above, but the next one may.
    m_focusSettled = true;
    QTableWidget::mousePressEvent(event);
}

void ListBoxQt::pressOnNothing(Qt::MouseButton button)
{
    m_keepsPressSelection = m_selectsOnFocus;
    if (m_focusSettled && isMultiSelection() && button == Qt::LeftButton)
        clearSelection();
}

void ListBoxQt::pressOnRow(int row)
{
    const auto list = ownerImpl();
    if (!list || !m_selectsOnFocus)
        return;

    const std::vector<int> selected = list->selectedRows();
    const bool isSelected = std::binary_search(selected.begin(), selected.end(), row);
    // Worked out before the selection is cleared. With rows 2, 5 and 7 selected, a press on 5
    // withholds the coming moves from Qt; with only 5 selected, they go through.
    m_keepsPressSelection = isSelected && selected.size() > 1;
    if (m_focusSettled && isSelected)
        clearSelection();
}

void ListBoxQt::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons().testFlag(Qt::LeftButton))
        m_leftButtonDrag = true;
    if (!m_keepsPressSelection || !owner())
        QTableWidget::mouseMoveEvent(event);
}

void ListBoxQt::mouseReleaseEvent(QMouseEvent* event)
{
    // A click on one of several selected rows leaves only that one selected.
    const bool selectsOneRow = isMultiSelection() && m_selectsOnFocus;
    if (selectsOneRow)
        setSelectionMode(SingleSelection);

    const QPointer<ListBoxQt> alive = this;
    QTableWidget::mouseReleaseEvent(event);
    if (!alive)
        return;

    if (selectsOneRow) {
        // isMultiSelection() reads the list's setting, not the table's mode, which was made single
        // above. Asking again picks up a change that a handler made during the release.
        setSelectionMode(isMultiSelection() ? ExtendedSelection : SingleSelection);
        m_keepsPressSelection = false;
    }
    // The flag is cleared last, so that MultiSelectionFinished handlers can still ask
    // isLeftButtonDrag().
    if (!isMultiSelection() || fire(&ListBox::MultiSelectionFinished))
        m_leftButtonDrag = false;
}

void ListBoxQt::wheelEvent(QWheelEvent* event)
{
    const QPointer<ListBoxQt> alive = this;
    if (const auto list = ownerImpl())
        list->cancelEditing();
    if (alive)
        QTableWidget::wheelEvent(event);
}

void ListBoxQt::keyPressEvent(QKeyEvent* event)
{
    if (!isMultiSelection() || !isSelectAll(*event) || fire(&ListBox::MultiSelectionStarted))
        QTableWidget::keyPressEvent(event);
}

void ListBoxQt::keyReleaseEvent(QKeyEvent* event)
{
    if (!isMultiSelection() || !isSelectAll(*event) || fire(&ListBox::MultiSelectionFinished))
        QTableWidget::keyReleaseEvent(event);
}

void ListBoxQt::keyboardSearch(const QString& search)
{
    if (m_automaticSearch)
        QTableWidget::keyboardSearch(search);
}

void ListBoxQt::focusInEvent(QFocusEvent* event)
{
    // Qt gives the focus before it delivers the press, so a press that brings the focus finds this
    // false while m_selectsOnFocus is set.
    m_focusSettled = event->reason() != Qt::MouseFocusReason || !m_selectsOnFocus;
    const auto list = ownerImpl();
    if (list)
        list->showHighlight(list->selectionShown);
    QTableWidget::focusInEvent(event);
    if (!list || !m_selectsOnFocus || !list->selectedRows().empty())
        return;

    m_selectingOnFocus = true;
    list->SetSel(currentRow(), true);
    if (list->widget())
        m_selectingOnFocus = false;
}

void ListBoxQt::focusOutEvent(QFocusEvent* event)
{
    m_focusSettled = false;
    QTableWidget::focusOutEvent(event);
}

void ListBoxQt::dropEvent(QDropEvent* event)
{
    // QTableWidget::dropEvent() is not called, so the end of the drag has to be tidied up here.
    stopAutoScroll();
    setState(NoState);
    viewport()->update();

    // Never accepted: after an accepted move, Qt would remove the selected rows from the source.
    event->ignore();
    if (event->source() == this && (event->dropAction() == Qt::MoveAction || dragDropMode() == InternalMove))
        dropSelectedRows(event->pos());
}

void ListBoxQt::dropSelectedRows(QPoint position)
{
    const auto list = ownerImpl();
    if (!list)
        return;

    // moveRows() needs sorting to be off. Switching it off also hides the sort indicator, which is
    // then shown again.
    if (isSortingEnabled()) {
        setSortingEnabled(false);
        horizontalHeader()->setSortIndicatorShown(true);
    }
    const QModelIndex target = indexAt(position);
    list->moveRows(list->selectedRows(), target.isValid() ? target.row() : rowCount());
}

void ListBoxQt::fitColumnLater(int column)
{
    // Qt runs a delayed layout before it answers a question of geometry.
    scheduleDelayedItemsLayout();
    m_columnsToFit.insert(column);
    m_columnFit.request();
}

void ListBoxQt::fitColumns()
{
    const QScopedValueRollback fitting(m_fittingColumns, true);
    // The set is emptied before the loop, so that a column asked for during a resize joins a new
    // set instead of changing the one being walked.
    for (const int column : std::exchange(m_columnsToFit, {}))
        resizeColumnToContents(column);
}

void ListBoxQt::doItemsLayout()
{
    fitPendingColumns();
    QTableWidget::doItemsLayout();
}

void ListBoxQt::paintEvent(QPaintEvent* event)
{
    executeDelayedItemsLayout();
    QTableWidget::paintEvent(event);
}

} // namespace VUVUre
