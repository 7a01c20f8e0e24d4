#pragma once

#include "toolkit/core/control.h"
#include "toolkit/views/any.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace VUVUre {

class Edit;
class ListBoxImpl;
class ListBoxTreeItem;

/// Rows of cells with texts, pictures, check boxes and the caller's data. Forms call it "QTableWidget" or
/// "QListWidget".
///
///     files->SetColumnsCount(2);
///     files->SetColumnName(0, L"Name");
///     files->SetColumnName(1, L"Pages");
///     const int row = files->AddItemEx({L"Report.pdf", L"12"}, fileId);
///     files->SetSel(row, true);
///
/// Rows and columns count from 0. A row need not have a cell in every column, and an operation on a missing cell does
/// nothing. While the list is sorted, any change to a row may move it.
class ListBox : public BaseGUIObject
{
public:
    using impl = ListBoxImpl;
    using Texts = std::list<std::wstring>;
    using Datas = std::list<any>;
    /// Whether the left cell sorts before the right one. It is given each cell's text and data.
    using SortFunc = std::function<bool(std::wstring, any, std::wstring, any)>;

    enum class CheckMode : std::int32_t {
        None = 0,
        UserCheckable = 1,    ///< Qt toggles the box, on a click or with the space bar.
        ToggleOnPress = 2,    ///< Only a mouse press on the box toggles it.
        FollowsSelection = 3, ///< SetSel() checks the row, and a press anywhere on the row toggles it.
    };

    enum class SortMode : std::int32_t { Ascending = 0, Descending = 1 };

    enum class HeaderStyle : std::int32_t { PictureBeforeText = 0, PictureAfterText = 1 };

    /// What a double click edits.
    enum class Editable : std::int32_t {
        None = 0,
        FirstColumn = 1,
        FirstColumnFrameless = 2, ///< The text does not start out selected either.
        AllColumns = 3,           ///< Emits neither EditorCreated nor EditFinished.
    };

    enum class EditMode : std::int32_t { None = 0, Edit = 1, ComboBox = 2 };

    /// What HitTest() found. A point can be on the picture and on the check box at once.
    enum HitFlag : unsigned int {
        kHitNowhere = 1,
        kHitPicture = 2,
        kHitCell = 4,
        kHitCheckBox = 8,
        kHitRowButton = 16,
    };

    /// As the row to insert at: after the last one.
    static constexpr int kAtEnd = -1;
    // The width rules that are no widths.
    static constexpr int kUserWidth = -1;
    static constexpr int kFittedWidth = -2;
    static constexpr int kColorNotSet = -1;

    // Each `int` is a row, unless said otherwise.

    Signal<int> RowClicked;
    Signal<int> RowDoubleClicked;
    Signal<> Reserved1; ///< Never emitted, like the other three.
    Signal<> Reserved2;
    /// Any change to a cell, by the user or by the program.
    Signal<int> ItemChanged;
    /// Follows each RowSelectionChanged.
    Signal<> SelectionChanged;
    /// Once for each row that left the selection, then once for each that joined it.
    Signal<int> RowSelectionChanged;
    /// The column.
    Signal<int> HeaderClicked;
    /// With multiple selection, these two enclose a click, the select-all keys and ClearSel().
    Signal<> MultiSelectionStarted;
    Signal<> MultiSelectionFinished;
    /// An editor lives until the end of its edit.
    Signal<int, Edit*> EditorCreated;
    /// Row, column and an Edit or a ComboBox. A combo box starts out empty, for the handler to fill.
    Signal<int, int, BaseGUIObject*> CellEditorCreated;
    Signal<int> EditFinished;
    /// Row, column, the text before and the text now. A cancelled edit is reported too.
    Signal<int, int, std::wstring, std::wstring> ItemEdited;
    Signal<> Reserved3;
    Signal<> Reserved4;

    ListBox();

    // Rows. Adding or inserting answers the row where the new one ends up, or -1.

    /// Makes the first cell only.
    virtual int AddItem(const std::wstring& text, any data);
    virtual int InsertItem(int row, const std::wstring& text, any data);
    /// Makes a cell in every column, whatever the number of texts.
    virtual int AddItemEx(const Texts& texts, any data);
    virtual int InsertItemEx(int row, const Texts& texts, any data);
    /// With data for each column. Needs at least one text.
    virtual int AddRow(const Texts& texts, Datas datas);
    virtual int InsertRow(int row, const Texts& texts, Datas datas);
    /// With multiple selection and nothing selected, selects a neighbour. True when the widget is gone.
    virtual bool DeleteItem(int row);
    /// Removes all of the rows or none. False only when row `first` has no cell in column 0; a run that reaches past
    /// the last row removes nothing and answers true.
    virtual bool DeleteItems(int first, int count);
    virtual bool DeleteSelItems();
    /// Emits no selection signals. The rows' data is released only with the control.
    virtual void Clear();
    /// -1 when the widget is gone.
    virtual int Count() const;

    // Texts

    virtual std::wstring GetItem(int row, int column) const;
    /// Skips missing cells.
    virtual Texts GetItemEx(int row) const;
    virtual bool SetItemText(int row, const std::wstring& text);
    virtual bool SetItemText(int row, int column, const std::wstring& text);
    /// Makes the cells that are missing.
    virtual bool SetItemTextEx(int row, const Texts& texts);
    /// The row of the first cell with that text in any letter case, searching column by column; or -1.
    virtual int GetItemIndex(const std::wstring& text) const;
    /// The next row after `start`, wrapping round, whose first cell begins with the text in any letter case; or -1.
    virtual int FindString(const std::wstring& text, int start) const;

    // Data

    virtual any GetItemData(int row) const;
    virtual any GetItemDataEx(int row, int column) const;
    /// Drops the data of the row's other columns.
    virtual bool SetItemData(int row, any data);
    virtual bool SetItemDataEx(int row, int column, any data);
    /// False when the row had none.
    virtual bool RemoveItemData(int row);

    // Sorting. Rows without a cell in the sorted column come last.

    /// Switching it on moves no row until a column is chosen.
    virtual void SortingEnable(bool enable);
    virtual bool IsSortingEnabled() const;
    /// Sorts in the order opposite to the last one, whichever column that was for. Both switch sorting on.
    bool SortColumn(int column, bool caseSensitive);
    bool SortColumn(int column, SortMode mode, bool caseSensitive);
    /// Moves no row by itself. An empty function is ignored. While one runs, rows and columns neither come nor go, and
    /// no function is taken.
    void SetColumnSortFunc(int column, const SortFunc& function);
    /// Moves the row to the top, below those excluded earlier, where sorting leaves it.
    void DisableSortingForRow(int row);

    // Columns and header

    /// A new count removes all rows, and resets the names and the width rules.
    void SetColumnsCount(int count);
    int GetColumnsCount() const;
    /// Also shows the header.
    bool SetColumnName(int column, const std::wstring& name);
    void EnableColumnNames(bool show);
    void SetColumnWidth(int column, int width);
    /// A fitted column follows its contents, and switches word wrap off.
    void ResizeColumnToContent(int column, bool fit);
    bool IsSetResizeColumnToContent(int column) const;
    /// For each column kUserWidth, kFittedWidth, or the width that was set or dragged.
    std::vector<int> GetColumnsWidth() const;
    /// The header takes pictures and tool tips once a column has been named. Null bytes remove the picture.
    virtual void AddPictureToHeader(int column, const std::wstring& file, int size, BitmapType kind);
    virtual void AddPictureToHeader(int column, const unsigned char* bytes, int length, ImageTypes type, int size,
                                    BitmapType kind);
    void SetHeaderTooltip(int column, const std::wstring& text);
    /// There is no way back from HeaderStyle::PictureAfterText.
    void SetHeaderPictureAlign(int column, HeaderStyle style);
    HeaderStyle GetHeaderPictureAlign(int column) const;

    // Selection

    /// Also makes the row the current one and scrolls to it. From a selection handler it emits nothing.
    virtual void SetSel(int row, bool select);
    virtual void ClearSel();
    virtual Texts SelectedItems() const;
    virtual std::list<int> SelectedItemsIndexes() const;
    virtual void SetSingleSelection(bool single);
    virtual bool IsSingleSelection() const;
    /// Cancels an open edit. Showing brings back the first palette, and so also undoes the colours that were set.
    void ShowSelection(bool show);
    virtual bool EnsureVisible(int row);

    // Check boxes

    /// Only rows inserted afterwards get a box.
    virtual void SetCheckMode(CheckMode mode);
    virtual CheckMode GetCheckMode() const;
    virtual void SetCheck(int row, bool check);
    virtual bool GetCheck(int row) const;
    virtual Texts CheckedItems() const;
    virtual std::list<int> CheckedItemsIndexes() const;

    // Pictures. `size` is that of all the list's pictures. Null bytes remove the picture.

    virtual void AddPicture(int row, const std::wstring& file, int size, BitmapType kind);
    virtual void AddPicture(int row, const unsigned char* bytes, int length, ImageTypes type, int size,
                            BitmapType kind);
    virtual void AddPictureEx(int row, int column, const std::wstring& file, int size, BitmapType kind);
    virtual void AddPictureEx(int row, int column, const unsigned char* bytes, int length, ImageTypes type, int size,
                              BitmapType kind);
    /// The system's icon for an existing file.
    virtual void AddPictureSysIcon(int row, const std::wstring& file);
    virtual void AddPictureSysIconEx(int row, int column, const std::wstring& file);
    /// Shows the picture in every row, in an extra last column. One that cannot be read changes nothing.
    void AddRowButton(const std::wstring& file);
    virtual void AddRowButton(const unsigned char* bytes, int length, ImageTypes type);

    // Look. Colours are 0xRRGGBB; the getters answer what was set, or kColorNotSet.

    virtual void SetBackgroundColor(int color);
    virtual int GetBackgroundColor() const;
    virtual void SetTextColor(int color);
    virtual int GetTextColor() const;
    /// Colours the row's first cell.
    void SetItemTextColor(int row, RGBColor color);
    /// Until then, each row is as high as its contents.
    void SetItemsHeight(int height);
    void UnderlineItems(bool underline);
    virtual void SetShowGridlines(bool show);
    /// Wrapping resets every width rule to kUserWidth.
    void EnableWordWrapText(bool wrap);
    bool IsEnableWordWrapText() const;
    /// A cell whose text does not fit shows it as its tool tip.
    void EnableItemsAutoTooltip(bool enable);

    // Interaction

    /// Whether typing selects the row that begins with what was typed.
    void SetAutomaticSearch(bool enable);
    /// While on, as it is at first, a press on a selection of several rows reduces it to one row and starts no drag.
    void SelectItemOnSetFocus(bool enable);
    /// Dropping rows switches sorting off.
    void EnableRowsDragAndDrop(bool enable);
    bool IsEnableRowsDragAndDrop() const;
    void SetEditItems(Editable edit);
    Editable IsSetEditItems() const;
    /// EditMode::None in the cell or in its column forbids editing; otherwise EditMode::ComboBox in either wins.
    void SetItemEditMode(int row, int column, EditMode mode);
    void SetColumnEditMode(int column, EditMode mode);
    /// The row at a point of the client area, or -1. A row button counts to the last column. The outputs may be null.
    virtual int HitTest(Point point, unsigned int* flags, int* column) const;

    // The list cannot show a tree: these change nothing, and answer null, empty, -1 or false.

    ListBoxTreeItem* AddRootItem(const Texts& texts, const Datas& datas);
    ListBoxTreeItem* InsertRootItem(int index, const Texts& texts, const Datas& datas);
    ListBoxTreeItem* AddSubitem(ListBoxTreeItem* parent, const Texts& texts, const Datas& datas);
    ListBoxTreeItem* InsertSubitem(ListBoxTreeItem* parent, int index, const Texts& texts, const Datas& datas);
    ListBoxTreeItem* GetTreeItem(int row) const;
    ListBoxTreeItem* GetParentItem(ListBoxTreeItem* item) const;
    std::list<ListBoxTreeItem*> GetRootItems() const;
    std::list<ListBoxTreeItem*> GetChildItems(ListBoxTreeItem* item) const;
    Texts GetItemTexts(ListBoxTreeItem* item) const;
    Datas GetItemDatas(ListBoxTreeItem* item) const;
    std::list<int> GetItemImageIndexes(ListBoxTreeItem* item) const;
    int SetExpanded(ListBoxTreeItem* item, bool expanded);
    int GetTreeItemIndex(ListBoxTreeItem* item) const;
    virtual bool DeleteItem(ListBoxTreeItem* item);

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
