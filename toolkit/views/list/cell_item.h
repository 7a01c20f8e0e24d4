#pragma once

#include "toolkit/core/control_link.h"
#include "toolkit/views/list/list_box.h"

#include <QTableWidgetItem>

namespace VUVUre {

/// A cell of a ListBox. Its less-than operation is the list's sort rule.
class CustomQTableWidgetItem : public QTableWidgetItem
{
public:
    CustomQTableWidgetItem(const QString& text, int column, ControlLink<ListBox> list);

    /// Numbers compare as numbers. Texts go by the column's sort function, or else by the list's case sensitivity.
    bool operator<(const QTableWidgetItem& other) const override;

    bool excluded = false; ///< From sorting: the row stays at the top.
    ListBox::EditMode editMode = ListBox::EditMode::None;

private:
    int m_column; ///< Kept here because column() searches the whole table.
    ControlLink<ListBox> m_list;
};

/// False for a missing cell, and for one that a form has made.
bool isExcludedFromSorting(const QTableWidgetItem* cell);

} // namespace VUVUre
