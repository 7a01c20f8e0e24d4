#pragma once

#include "toolkit/core/control.h"
#include "toolkit/core/events.h"
#include "toolkit/views/any.h"
#include "toolkit/views/tree/position_markers.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

class QStandardItem;

namespace VUVUre {

class Edit;
class VirtTreeItem;

/// A tree of texts in one column, each with an optional picture, check box and value. Forms call it "QTreeView".
///
///     QStandardItem* chapter = tree->AddItem(L"Chapter 1", firstPage);
///     tree->AddSubItem(L"Introduction", {}, chapter);
///     tree->SetExpanded(chapter, true);
///
/// The tree is in standard mode, where an item is a QStandardItem, or in virtual mode, where it is a light
/// VirtTreeItem. An operation of the other mode is refused, as is one on a null item or a position marker: it changes
/// nothing and gives false, 0, null or an empty value. Items belong to the tree. Colours are 0xRRGGBB.
class TreeView : public BaseGUIObject
{
public:
    class impl;

    enum CheckMode : std::int32_t { CheckModeNone = 0, CheckModeCheckBoxes = 1 };

    enum StyleFlag : std::int32_t {
        StyleHasButtons = 0x01,
        StyleHasLines = 0x02, ///< Shows only together with StyleBoxButtons.
        StyleCheckBoxes = 0x08,
        StyleShowSelAlways = 0x10, ///< Adding it also takes back the colours and the item height set so far.
        StyleFullRowSelect = 0x20,
        StyleBoxButtons = 0x40,
    };

    /// The parts of a row, as bits. HitLabel is reported only when no other zone is.
    enum HitZone : unsigned int {
        HitNowhere = 0x01,
        HitPicture = 0x02,
        HitLabel = 0x04,
        HitIndent = 0x08,
        HitExpander = 0x10,
        HitCheckBox = 0x20,
    };

    static constexpr int kNoPicture = -1;
    static constexpr int kNoColor = -1;

    /// Text, data and picture index of each item of a bulk add.
    using Entries = std::list<std::tuple<const std::wstring, any, int>>;
    /// Whether the item with the first text and data sorts before the one with the second.
    using SortFunction = std::function<bool(std::wstring, any, std::wstring, any)>;
    using VirtualSortFunction = std::function<bool(VirtTreeItem*, VirtTreeItem*)>;
    /// Whether the items may go behind `target` (null: to the very top) or, without `after`, into it.
    using DropVeto = std::function<bool(QStandardItem* target, std::vector<QStandardItem*>& items, bool after)>;

    /// With check boxes, only a click with Shift emits it.
    Signal<QStandardItem*> ItemClicked;
    Signal<QStandardItem*> ItemExpanded;
    Signal<QStandardItem*> ItemCollapsed;
    /// The box has its new state, which has not reached children and parent yet.
    Signal<QStandardItem*> CheckBoxClicked;
    Signal<Event::Key> KeyReleased;
    /// Emitted for each deselected item, and then for each selected one.
    Signal<QStandardItem*> ItemSelectionChanged;
    Signal<QStandardItem*> ItemRightClicked;
    Signal<QStandardItem*> ItemDoubleClicked;
    /// The arguments are those of a DropVeto, less the items that the veto has removed, and less those that it has
    /// added that are not this tree's when it returns. Items that a handler adds move only if they are this tree's. One
    /// that the veto or a handler adds and then frees must leave the list too: a new item made at its address would
    /// move in its place. A handler that removes items of the list takes them out of it for the handlers after it. A
    /// handler of any signal that the move emits may delete the tree: the drop stops there. Qt still uses the widget
    /// after a drop by the mouse, so there it is to be deleted later, with QObject::deleteLater(). Such a deletion of
    /// the tree or of its window, asked for while the mouse drags from the tree (by the veto, say, or a timer), waits
    /// until the drag is over. A drop that a handler starts while the copies are made and the items removed does
    /// nothing.
    Signal<QStandardItem*, std::vector<QStandardItem*>&, bool> ItemsAboutToMove;
    /// Gives the copies that have replaced the dragged items. They have their text, data, picture and children only.
    Signal<QStandardItem*, std::vector<QStandardItem*>&, bool> ItemsMoved;
    Signal<QStandardItem*, std::wstring> ItemTextChanged;
    /// Follows each ItemTextChanged, with the old text and the new one.
    Signal<QStandardItem*, std::wstring, std::wstring> ItemTextEdited;
    Signal<QStandardItem*> EditStarted;
    /// The editor lives until EditFinished has been emitted.
    Signal<QStandardItem*, Edit*> EditorCreated;
    Signal<QStandardItem*> EditFinished;
    /// RemoveItem() is about to remove the item. Not emitted for its descendants, nor for a move.
    Signal<QStandardItem*> ItemRemoved;
    /// Emitted while the items are still there.
    Signal<> AllItemsRemoved;
    Signal<> MultiSelectionStarted;
    /// Not every MultiSelectionStarted is followed by it.
    Signal<> MultiSelectionFinished;
    Signal<VirtTreeItem*> VirtualItemClicked;
    Signal<VirtTreeItem*> VirtualItemExpanded;
    Signal<VirtTreeItem*> VirtualItemCollapsed;
    Signal<VirtTreeItem*> VirtualItemSelectionChanged;
    Signal<VirtTreeItem*> VirtualItemRightClicked;

    TreeView();

    // Header

    virtual void SetHeaderLabel(const std::wstring& label);
    virtual void SetHeaderVisible(bool visible);
    virtual bool IsHeaderVisible() const;

    // Adding and removing. A bulk add gives the number of items that it made.

    /// Appends a sibling of the current item; a top-level item when there is none.
    virtual QStandardItem* AddItem(const std::wstring& text, any data);
    virtual int AddItems(const Entries& entries);
    /// `parent` may be null or TreeItemRoot for the top level. `after` may be TreeItemFirst (or null) or TreeItemLast.
    virtual QStandardItem* InsertItem(const std::wstring& text, QStandardItem* parent, QStandardItem* after, any data);
    virtual int InsertItems(const Entries& entries, QStandardItem* parent, QStandardItem* after);
    /// Appends a child. A null `parent` stands for the current item.
    virtual QStandardItem* AddSubItem(const std::wstring& text, any data, QStandardItem* parent);
    virtual int AddSubItems(const Entries& entries, QStandardItem* parent);
    /// Deletes the item with its descendants.
    virtual bool RemoveItem(QStandardItem* item);
    /// Also removes the header's label. Without `clearPictures`, picture indexes stay valid.
    virtual bool RemoveAllItems(bool clearPictures);
    /// While set, a tree that has an item takes no further top-level item.
    void SetSingleRoot(bool singleRoot);
    bool IsSingleRoot() const;
    /// While updates are off nothing is painted, the column is not fitted and wrapped texts are not measured.
    void SetUpdatesEnabled(bool enabled);

    // Text and data

    virtual std::wstring GetItemText(QStandardItem* item) const;
    virtual bool SetItemText(QStandardItem* item, const std::wstring& text);
    virtual any GetItemData(QStandardItem* item) const;
    /// An empty value is refused.
    virtual bool SetItemData(QStandardItem* item, any data);
    /// Whether the item had data.
    virtual bool RemoveItemData(QStandardItem* item);

    // Navigation

    /// The number of items on all levels.
    virtual int Count() const;
    /// A null `parent` stands for the top level.
    int ChildCount(QStandardItem* parent, bool recursive) const;
    virtual bool ItemHasChildren(QStandardItem* item) const;
    /// The first top-level item.
    virtual QStandardItem* GetRootItem() const;
    /// The item's top-level ancestor, or the item itself.
    virtual QStandardItem* GetTopLevelItem(QStandardItem* item) const;
    /// GetTopLevelItem(), unless that is scrolled out at the top.
    virtual QStandardItem* VisibleTopLevelItem(QStandardItem* item) const;
    virtual QStandardItem* GetParentItem(QStandardItem* item) const;
    virtual QStandardItem* GetFirstChild(QStandardItem* item) const;
    virtual QStandardItem* NextSibling(QStandardItem* item) const;
    virtual QStandardItem* PrevSibling(QStandardItem* item) const;
    virtual void SetExpanded(QStandardItem* item, bool expanded);
    virtual bool IsExpanded(QStandardItem* item) const;

    // Selection

    virtual QStandardItem* CurrentItem() const;
    /// Null leaves the tree without a current item.
    virtual void SetCurrentItem(QStandardItem* item);
    /// In a multi-selection, an item below a selected one is refused, and one above replaces its descendants.
    virtual void SelectItem(QStandardItem* item, bool select);
    virtual bool IsSelectedItem(QStandardItem* item) const;
    /// A single-selection tree gives an empty list while it reports a deselection.
    virtual std::list<QStandardItem*> SelectedItems() const;
    /// Switching it off leaves only the item selected that was clicked last.
    void SetMultiSelection(bool on);
    bool IsSetMultiSelection() const;

    // Check boxes. A click passes the state to all descendants and to the parent; SetCheck() does not.

    /// Check boxes also switch multi-selection on, and dragging off.
    virtual void SetCheckMode(CheckMode mode);
    virtual CheckMode GetCheckMode() const;
    /// An item keeps its state even while it shows no box.
    virtual void SetCheck(QStandardItem* item, bool checked);
    virtual bool GetCheck(QStandardItem* item) const;
    /// Parents come before their children.
    virtual std::list<QStandardItem*> CheckedItems() const;

    // Pictures. Adding one gives its index, or kNoPicture, and makes `size` the edge length of all pictures.

    /// The file's extension names the format. Without an item, the picture is only kept for SetPicture().
    virtual int AddPicture(QStandardItem* item, const std::wstring& path, int size, BitmapType kind);
    virtual int AddPicture(QStandardItem* item, const unsigned char* data, int length, ImageTypes type, int size,
                           BitmapType kind);
    /// An index that was never handed out shows nothing, and still answers true.
    virtual bool SetPicture(QStandardItem* item, int index);
    /// Empty for a picture that came from bytes.
    virtual std::wstring GetItemPicturePath(QStandardItem* item) const;

    // Label editing

    /// Lets the user edit labels by clicking.
    virtual void EnableEditItems(bool enable);
    virtual bool IsEnabledEditItems() const;
    void DisableEditLabel(QStandardItem* item, bool disable);
    bool IsDisabledEditLabel(QStandardItem* item) const;
    /// Opens an editor with the whole text selected. Refused while another item is being edited.
    Edit* EditLabel(QStandardItem* item);
    void EndEditLabel(bool save);

    // Sorting. It happens only on request, and keeps the order of equal items. Whatever a sort function does, it
    // cannot harm the tree: one that throws leaves every item where it was.

    bool SetSortFunc(const SortFunction& isLess);
    /// A null `parent`, or TreeItemRoot, stands for the top level. While the sort function runs, items are neither
    /// added nor removed, no sort starts and no sort function is taken.
    void SortChildren(QStandardItem* parent, bool recursive);

    // Drag and drop

    /// Lets the user move the selected items. Refused while there are check boxes.
    bool EnableRowsDragAndDrop(bool enable);
    bool IsEnableRowsDragAndDrop() const;
    /// The function is asked while the user hovers, and again at the drop. An empty one allows every move.
    void SetDragAndDropCanMove(const DropVeto& canMove);

    // Geometry, in the coordinates of the area below the header

    /// The item at the point. `zones`, unless null, receives HitZone bits.
    virtual QStandardItem* HitTest(Point point, unsigned int* zones) const;
    /// With `contentOnly` it ends after the text. A refusal gives (0, 0)-(-1, -1).
    virtual Rect GetItemRect(QStandardItem* item, bool contentOnly) const;

    // Look

    /// Each argument is a set of StyleFlag bits. A flag that is in both ends up removed.
    void SetStyle(int remove, int add);
    void SetBackgroundColor(RGBColor color);
    /// With `toItems`, the items that have a colour of their own change too.
    void SetTextColor(int color, bool toItems);
    int GetTextColor() const;
    /// A negative background is transparent.
    void SetSelectionColors(int textColor, int backgroundColor);
    void SetItemHeight(int height);
    /// Unless one was set, the height that the first row had when this was first asked.
    int GetItemHeight() const;
    /// With `toItems`, the change also reaches the items that were given to SetItemFont().
    void SetFont(const FontData& font, bool toItems);
    FontData GetFont() const;
    void SetItemFont(QStandardItem* item, const FontData& font);
    FontData GetItemFont(QStandardItem* item) const;
    /// An item without a font of its own gets the application's, and not the tree's.
    void SetItemBold(QStandardItem* item, bool bold);
    bool IsItemBold(QStandardItem* item) const;
    void SetItemTextColor(QStandardItem* item, int color);
    int GetItemTextColor(QStandardItem* item) const;
    void EnableWordWrapText(bool wrap);
    bool IsEnabledWordWrapText() const;

    // Tool tips

    /// The text may hold markup. An empty one removes the tool tip.
    void SetItemTooltip(QStandardItem* item, const std::wstring& text);
    /// The rich text that is shown, broken into lines.
    std::wstring GetItemToolTip(QStandardItem* item) const;
    /// Only widths from 51 to 32766 pixels are taken.
    void SetItemToolTipMaxWidth(int width);
    /// There are none: this changes nothing.
    void DisableAutomaticTooltips(bool disable);

    // Virtual mode. New and changed nodes show after UpdateVirtualView().

    /// A switch deletes all items or nodes, and all pictures. Refused while the items are sorted.
    void SetVirtualMode(bool on);
    bool IsVirtualModeEnabled() const;
    /// Appends a child; a top-level node when `parent` is null. An empty text is refused.
    VirtTreeItem* AddVirtualTreeItem(const std::wstring& text, VirtTreeItem* parent, any data);
    /// Keeps the pictures.
    virtual void RemoveAllVirtualItems();
    void UpdateVirtualView();

    virtual std::wstring GetItemText(VirtTreeItem* node) const;
    virtual bool SetItemText(VirtTreeItem* node, const std::wstring& text);
    /// Draws the characters from `start` through `end` in bold. A negative bound stays as it is.
    void SetBoldTextPosition(VirtTreeItem* node, int start, int end);
    virtual bool SetItemTooltip(VirtTreeItem* node, const std::wstring& text);
    virtual any GetItemData(VirtTreeItem* node) const;
    virtual bool SetItemData(VirtTreeItem* node, any data);
    /// Here the node is required.
    virtual int AddPicture(VirtTreeItem* node, const std::wstring& path, int size, BitmapType kind);
    virtual int AddPicture(VirtTreeItem* node, const unsigned char* data, int length, ImageTypes type, int size,
                           BitmapType kind);
    virtual bool SetPicture(VirtTreeItem* node, int index);
    virtual std::wstring GetItemPicturePath(VirtTreeItem* node) const;

    /// The invisible parent of the top-level nodes.
    VirtTreeItem* RootItem() const;
    VirtTreeItem* GetParentItem(VirtTreeItem* node) const;
    VirtTreeItem* GetChildItem(VirtTreeItem* node, int row) const;
    int ChildCount(VirtTreeItem* node) const;
    /// 0 for a top-level node; -1 when refused.
    int GetLevel(VirtTreeItem* node) const;
    virtual void SetExpanded(VirtTreeItem* node, bool expanded);
    virtual bool IsExpanded(VirtTreeItem* node) const;
    /// Null clears the selection.
    void SetCurrentVirtualItem(VirtTreeItem* node);
    /// The node that VirtualItemSelectionChanged reported last.
    VirtTreeItem* CurrentVirtualItem() const;

    /// Without the boxes, no node can be checked.
    void EnableVirtualItemCheckboxes(bool enable);
    void SetCheck(VirtTreeItem* node, bool checked, bool withChildren);
    virtual bool GetCheck(VirtTreeItem* node) const;
    void SetCheckAllVirtualItems(bool checked);
    /// Follows clicks and SetCheckAllVirtualItems(), but not SetCheck(). True for an empty tree.
    bool IsCheckedAllVirtualItems() const;

    bool SetSortFunc(const VirtualSortFunction& isLess);
    /// A null `parent` stands for the root. A sort function that throws leaves every node where it was, and one that
    /// starts another sort is refused; nodes that it adds come after the sorted ones.
    void SortVirtChildren(VirtTreeItem* parent, bool recursive);

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
