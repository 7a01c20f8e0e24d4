#pragma once

#include "toolkit/core/control_link.h"
#include "toolkit/views/list/list_box.h"

#include <QTableWidgetItem>

namespace VUVUre {

/// A cell of a ListBox. The list finds the order of its rows by its sort rule, and Qt's sort then compares the cells by
/// their places in that order.
class CustomQTableWidgetItem : public QTableWidgetItem
{
public:
    CustomQTableWidgetItem(const QString& text, ControlLink<ListBox> list);

    /// Whether the cell's place in the order that the list has found comes before the other's.
    bool operator<(const QTableWidgetItem& other) const override;

    bool excluded = false; ///< From sorting: the row stays at the top.
    ListBox::EditMode editMode = ListBox::EditMode::None;

private:
    ControlLink<ListBox> m_list;
};

/// False for a missing cell, and for one that a form has made.
bool isExcludedFromSorting(const QTableWidgetItem* cell);

} // namespace VUVUre
