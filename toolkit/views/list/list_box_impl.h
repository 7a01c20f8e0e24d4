#pragma once

#include "toolkit/core/control_impl.h"
#include "toolkit/views/any.h"
#include "toolkit/views/data_holder.h"
#include "toolkit/views/list/list_box.h"
#include "toolkit/views/list/list_box_qt.h"

#include <QImage>
#include <QPalette>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace VUVUre {

class CustomQTableWidgetItem;
class HeaderProxyStyle;
class ItemDelegate;

/// The state of a ListBox, and the operations that its parts share or that go on after running handlers.
///
/// Two rules keep it sound and fast. Cells are changed only within writeRow(). And a handler may remove or move rows,
/// so whatever has to find its row again after a signal holds a FollowedRow, not a number.
class ListBoxImpl : public ControlImpl<ListBox, ListBoxQt>
{
public:
    /// Follows a row as others come and go. It turns invalid, and its row() -1, with the row or with the widget.
    using FollowedRow = QPersistentModelIndex;
    using FollowedRows = std::vector<FollowedRow>;
    using Cells = std::vector<std::unique_ptr<QTableWidgetItem>>;

    explicit ListBoxImpl(ListBox& owner);

    Point ScreenToClient(Point point) const override;
    Point ClientToScreen(Point point) const override;
    void SetAcceptDrop(bool accept) override;
    bool ShowTooltip(Point screenPosition) override;

    // cells.cpp

    bool hasRow(int row) const;
    /// Null when it is missing, or outside the regular columns.
    QTableWidgetItem* cell(int row, int column) const;
    std::wstring GetText(int row, int column) const;
    ListBox::Texts firstTexts(const std::vector<int>& rows) const;
    std::unique_ptr<CustomQTableWidgetItem> makeCell(const std::wstring& text) const;
    /// The cell of an existing row, made if it is missing. For use within writeRow().
    QTableWidgetItem& ensureCell(int row, int column);
    /// Runs `write`, which makes or changes one row, undisturbed by sorting and by handlers. Then sorts the row into
    /// place, emits ItemChanged for each change, and answers where the row is now.
    int writeRow(int row, const std::function<void()>& write);
    /// writeRow() for one cell; false when it is missing.
    bool writeCell(int row, int column, const std::function<void(QTableWidgetItem&)>& write);
    /// writeCell() for a role that takes up room, such as the text or the picture.
    bool setContent(int row, int column, Qt::ItemDataRole role, const QVariant& value);

    // rows.cpp

    FollowedRow follow(int row) const;
    FollowedRows follow(const std::vector<int>& rows) const;
    /// Inserts a row with `cellCount` cells. Each of the first `keyedCells` carries the key to `datas`.
    int insertRow(int row, const ListBox::Texts& texts, int cellCount, ListBox::Datas datas, int keyedCells);
    bool DeleteItem(int row);
    bool DeleteItems(int first, int count);
    bool DeleteSelItems();
    void Clear();
    /// Moves the rows, given in ascending order, in front of row `target`. Sorting must be off or paused.
    void moveRows(const std::vector<int>& rows, int target);

    // sorting.cpp

    void SortingEnable(bool enable);
    void sortBy(int column, Qt::SortOrder order);
    void DisableSortingForRow(int row);

    // columns.cpp

    bool hasColumn(int column) const { return column >= 0 && column < columnsCount; }
    bool isFitted(int column) const;
    void SetColumnsCount(int count);
    /// Has a fitted column follow its new contents.
    void refit(int column);
    QTableWidgetItem* caption(int column) const;

    // pictures.cpp

    bool isButtonColumn(int column) const { return !rowButton.isNull() && column == columnsCount; }
    /// Adds the button column, or sets it up again. A null picture changes nothing.
    void SetColumnForButtons(const QImage& picture);
    void removeButtonColumn();

    // selection.cpp

    std::vector<int> selectedRows() const;
    void SetSel(int row, bool select);
    virtual void ClearSel();
    void ShowSelection(bool show);
    /// Hides the highlight or brings it back, and leaves all other colours alone.
    void showHighlight(bool show);

    // check_boxes.cpp

    void SetCheck(int row, bool check);
    bool GetCheck(int row) const;
    std::vector<int> checkedRows() const;

    // editing.cpp

    /// The edit mode that counts for a cell.
    ListBox::EditMode IsDisabledEditItem(int row, int column) const;
    /// The editor that a double click opens on a cell.
    ListBox::EditMode editorFor(int row, int column) const;
    void cancelEditing();

    // Columns
    int columnsCount = 1; ///< Without the button column.
    std::vector<int> columnWidths;
    QStringList columnNames;
    QImage rowButton;
    QPointer<HeaderProxyStyle> headerStyle;

    // Data and sorting
    DataHolder itemData;
    bool sortsCaseSensitively = true;
    std::map<int, ListBox::SortFunc> sortFunctions;
    bool orderIsStale = false; ///< The sort rule has changed since the last sort.
    int excludedRows = 0;      ///< Of the rows that DisableSortingForRow() has moved to the top, those that are left.
    /// Set while Qt sorts the rows: the place of each cell of the sorted column, which Qt compares instead of the
    /// cells.
    const std::unordered_map<const QTableWidgetItem*, int>* sortRanks = nullptr;
    /// While a caller's sort function runs, or Qt sorts: rows and columns neither come nor go, nor are sorted, and no
    /// sort function is taken.
    bool comparing = false;

    // Look
    int backgroundColor = ListBox::kColorNotSet;
    int textColor = ListBox::kColorNotSet;
    bool underlinesItems = false;
    bool wrapsText = false;
    bool showsCutTexts = false;
    bool selectionShown = true; ///< Outside of editing, which always hides it.

    // Interaction
    bool singleSelection = true;
    bool dragsRows = false;
    ListBox::CheckMode checkMode = ListBox::CheckMode::None;
    ListBox::Editable editable = ListBox::Editable::None;
    std::map<int, ListBox::EditMode> columnEditModes;

private:
    void setUpTable(ListBoxQt& table);
    void connectTable(ListBoxQt& table);

    void onCellChanged(int row, int column);
    /// Runs `write` with sorting paused, and answers how many changes to cells it made.
    int holdChanges(const std::function<void()>& write);
    void reportChanges(const FollowedRow& row, int count);

    /// Rows that have changed, each with the number of changes that it is to report.
    using Changes = std::vector<std::pair<FollowedRow, int>>;
    /// Moves the cells of the rows into as many new rows in front of row `target`, without reporting the changes.
    /// Empty when the new rows cannot go there.
    Changes copyRows(const FollowedRows& rows, int target);
    void addCheckBox(QTableWidgetItem& first) const;
    void removeRows(FollowedRows rows);
    void emptyTable();

    /// What the sort rule reads of a cell. It is read before the sort function is asked, which may change the cells.
    struct SortKey {
        QVariant value;
        bool excluded;
        std::wstring text;
        any data;
    };
    using Ranks = std::unordered_map<const QTableWidgetItem*, int>;

    /// -1 while the rows are in no particular order.
    int sortedColumn() const;
    /// Sorts by the sorted column. A sort function that throws, or destroys the widget, leaves the rows as they were.
    void sortRows();
    /// Has Qt put the rows in the order of the ranks that the cells of the column have.
    void sortByRanks(int column, Qt::SortOrder order, const Ranks& ranks);
    bool gatherAtEnd(const std::vector<int>& rows);
    SortKey sortKeyOf(const QTableWidgetItem& cell, int column) const;
    /// A copy of the column's sort function, which cannot be replaced while it runs; none for the default rule.
    std::optional<ListBox::SortFunc> sortFunctionOf(int column) const;
    /// The sort rule: whether `first` belongs above `second` when the column is sorted in that order.
    bool isAbove(const SortKey& first, const SortKey& second, Qt::SortOrder order,
                 const ListBox::SortFunc* byCaller) const;
    /// isAbove() for two cells of the sorted column, either of which may be missing. Empty when the sort function threw
    /// or destroyed the widget.
    std::optional<bool> precedes(const QTableWidgetItem* first, const QTableWidgetItem* second);
    /// False only when the row is known to be out of place.
    bool isInOrder(int row);
    /// Where a stable sort puts row `own` that would stand at `wanted`, among the rows without the one at `moving`
    /// (-1 for a new row). Empty when the sort function threw or destroyed the widget.
    std::optional<int> stablePlace(const QTableWidgetItem* own, int wanted, int moving);
    int placeFor(const Cells& cells, int wanted);
    /// Puts a row that has changed in its place again, asking the sort function a few times only.
    void keepInOrder(int row);
    /// Adds `sign` to the count of excluded rows for each of those rows that is excluded.
    void countExcludedRows(int first, int last, int sign);
    CustomQTableWidgetItem& ownCell(int row, int column);

    void resetColumns(int count);
    void onColumnResized(int column, int width);

    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void reportSelectionChange(const FollowedRows& rows);
    void checkSelectedRows(const FollowedRows& deselected);

    QPointer<ItemDelegate> m_delegate;
    QPalette m_savedPalette;
    std::optional<QPalette> m_paletteWithHighlight; ///< Set while the highlight is hidden.
    std::optional<int> m_heldChanges;               ///< Set within holdChanges().
    bool m_reportsSelection = false;
};

} // namespace VUVUre
