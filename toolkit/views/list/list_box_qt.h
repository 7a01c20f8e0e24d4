#pragma once

#include "toolkit/core/control_link.h"
#include "toolkit/views/coalesced_call.h"
#include "toolkit/views/list/list_box.h"

#include <QTableWidget>

#include <set>

namespace VUVUre {

/// The widget of a ListBox: a table with the list's rules for mouse, keys, focus and dropped rows.
class ListBoxQt : public QTableWidget, public ControlLink<ListBox>
{
    Q_OBJECT

public:
    using QTableWidget::QTableWidget;
    using QTableWidget::scheduleDelayedItemsLayout;

    /// The item at a point of the viewport, or null. The outputs, each of which may be null, are the ListBox::HitFlag
    /// bits, the column, and the size that the cell's contents need.
    QTableWidgetItem* HitTest(Point point, unsigned int* flags, int* column, Size* size) const;
    /// Where the style puts the text of the row's first cell; a null rectangle when there is no such cell.
    QRect GetTextRect(const QTableWidget* table, int row) const;

    /// Moves the selected rows in front of the row at a point of the viewport, or to the end. Switches sorting off.
    void dropSelectedRows(QPoint position);

    /// Fits the column to its contents before the table is next painted or measured: once, however often it is asked.
    void fitColumnLater(int column);
    void fitPendingColumns() { m_columnFit.flush(); }
    bool isFittingColumns() const { return m_fittingColumns; }

    void setAutomaticSearch(bool enable) { m_automaticSearch = enable; }
    void setSelectsOnFocus(bool enable);
    bool isSelectingOnFocus() const { return m_selectingOnFocus; }
    /// Whether the mouse has moved with the left button held since the last release.
    bool isLeftButtonDrag() const { return m_leftButtonDrag; }

    void doItemsLayout() override;
    void keyboardSearch(const QString& search) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool isMultiSelection() const;
    void fitColumns();
    void pressOnNothing(Qt::MouseButton button);
    void pressOnRow(int row);
    QStyleOptionViewItem firstCellOption(const QTableWidget& table, int row) const;

    std::set<int> m_columnsToFit;
    CoalescedCall m_columnFit{[this] { fitColumns(); }};
    bool m_fittingColumns = false;
    bool m_selectingOnFocus = false;
    bool m_focusSettled = false; ///< The table had the focus before this press, so the press may clear the selection.
    bool m_selectsOnFocus = true;
    bool m_leftButtonDrag = false;
    bool m_automaticSearch = true;
    bool m_keepsPressSelection = false; ///< Moving the mouse neither extends the selection nor drags it.
};

} // namespace VUVUre
