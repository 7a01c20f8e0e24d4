#pragma once

#include "toolkit/core/control_impl.h"
#include "toolkit/views/tree/custom_style.h"
#include "toolkit/views/tree/image_hash_list.h"
#include "toolkit/views/tree/item_delegate.h"
#include "toolkit/views/tree/item_model.h"
#include "toolkit/views/tree/item_ref.h"
#include "toolkit/views/tree/range_list.h"
#include "toolkit/views/tree/standard_item.h"
#include "toolkit/views/tree/tree_model.h"
#include "toolkit/views/tree/tree_view.h"
#include "toolkit/views/tree/tree_view_qt.h"
#include "toolkit/views/tree/virtual_delegate.h"

#include <QPointer>
#include <QScopeGuard>
#include <QStandardItemModel>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace VUVUre {

/// The state of a TreeView, which the control, its widget and its delegate all work on.
/// Each group of operations names the file that holds it together with the public operations on that topic.
class TreeView::impl : public ControlImpl<TreeView, TreeViewQt>
{
public:
    /// An item's tool tip, wrapped to the tool tip width.
    struct ToolTip {
        std::wstring lines; ///< Plain text with a line feed at each break, from which a new width wraps it again.
        std::wstring shown; ///< The rich text.
    };

    /// What lies at a point.
    struct Hit {
        bool isOnContent() const { return zones & (HitPicture | HitLabel | HitCheckBox); }

        QStandardItem* item = nullptr;
        unsigned int zones = 0;
    };

    static constexpr int kUnlimitedToolTipWidth = 32767;

    explicit impl(TreeView& owner);

    // Each of these four is null where an operation is to be refused.

    TreeViewQt* standardView() const { return virtualMode ? nullptr : widget(); }
    TreeViewQt* viewOf(const QStandardItem* item) const { return holds(item) ? widget() : nullptr; }
    TreeModel* nodes() const { return widget() ? virtualModel.data() : nullptr; }
    TreeModel* modelOf(const VirtTreeItem* node) const { return node ? nodes() : nullptr; }

    /// Whether it is a real item of this tree, in standard mode.
    bool holds(const QStandardItem* item) const { return isRealItem(item) && standardView() && item->model() == model; }

    /// Switches the widget's updates off until the result goes out of scope.
    [[nodiscard]] auto suspendUpdates()
    {
        withWidget(&QWidget::setUpdatesEnabled, false);
        return qScopeGuard([this] { withWidget(&QWidget::setUpdatesEnabled, updatesEnabled); });
    }

    // tree_view.cpp

    void SetVirtualMode(bool on);
    /// Emits the signal of the current mode for the index's item or node. False when the widget is gone afterwards.
    bool fireFor(const QModelIndex& index, Signal<QStandardItem*> TreeView::*forItem,
                 Signal<VirtTreeItem*> TreeView::*forNode) const;

    // items.cpp

    /// An item that is in no model yet.
    std::unique_ptr<QStandardItem> makeItem(const QString& text, any data);
    /// Makes an item in that row of `holder`; null when it cannot go there.
    QStandardItem* insertItem(const std::wstring& text, any data, QStandardItem& holder, int row);
    int addEntries(const Entries& entries, const std::function<QStandardItem*(const std::wstring&, const any&)>& add);
    bool RemoveItem(QStandardItem* item);
    bool RemoveAllItems(bool clearPictures);

    // selection.cpp

    std::list<QStandardItem*> SelectedItems() const;
    /// Emits ItemSelectionChanged for items that have left the selection, unless selection signals are off.
    /// False when the widget is gone afterwards.
    bool reportDeselection(const std::vector<QPersistentModelIndex>& indexes);
    /// Whether Shift and Control follow the tree's own rules, and not Qt's.
    bool hasOwnSelectionRules() const { return multiSelection && checkMode == CheckModeNone; }
    void resetRange();

    // check_boxes.cpp

    bool propagatesChecks() const { return multiSelection && checkMode == CheckModeCheckBoxes; }
    /// Makes `start` (null: the first top-level item), its later siblings and all their descendants checkable or not.
    void SetCheckableItems(bool checkable, QStandardItem* start);
    /// Appends the checked ones among those same items.
    void GetCheckedItems(std::list<QStandardItem*>& items, QStandardItem* start) const;
    /// Gives the siblings from `from` up to `to` the state `onBox == check`. `to` itself always ends up checked.
    bool SelItemRange(QStandardItem* from, QStandardItem* to, bool onBox, bool forward, bool check);

    // pictures.cpp

    /// Files the picture and sets the icon size. `path` is empty for one that was given as bytes.
    int cachePicture(const unsigned char* data, int length, ImageTypes type, int size, const std::wstring& path);
    int cachePictureBytes(const unsigned char* data, int length, ImageTypes type, int size);
    int cachePictureFile(const std::wstring& path, int size);
    bool SetPicture(QStandardItem* item, int index);

    // hit_testing.cpp

    /// `point` is in the viewport. In virtual mode nothing is hit, not even HitNowhere.
    Hit hitAt(const QPoint& point) const;
    Hit hitAtCursor() const;
    QRect itemRect(const QStandardItem* item, bool contentOnly) const;

    // label_editing.cpp

    /// Null unless the item is being edited.
    Edit* editorOf(const QStandardItem* item) const;

    // wrapped_text.cpp

    /// Measures the item again while texts wrap. With `reset`, takes its size hint away.
    void SetWrappedTextSizeHint(QStandardItem* item, bool reset);
    void UpdateWrappedTextSizeHint(bool reset);

    // appearance.cpp

    FontData GetFont() const;
    void appendStyleRule(const QString& rule);

    // tool_tips.cpp

    bool ShowTooltip(Point screenPosition) override;
    /// Empty when the item has no tool tip.
    std::wstring wrappedToolTip(QStandardItem* item) const;
    /// Breaks the text into lines no wider than `width`. The line feeds that it holds stay breaks.
    static ToolTip wrapToolTip(const std::wstring& text, int width);

    // drag_and_drop.cpp

    void SetAcceptDrop(bool accept) override;

    // The widget's children. Only the current mode has its model.
    QPointer<TreeItemModel> model;
    QPointer<TreeModel> virtualModel;
    QPointer<TreeViewItemDelegate> itemDelegate;
    QPointer<VirtualTreeDelegate> virtualDelegate;
    QPointer<CustomStyle> customStyle;

    // What is attached to items; forgetSubtree() takes a removed item out of all of it.
    const std::shared_ptr<ItemContext> context = std::make_shared<ItemContext>();
    std::shared_ptr<ImageHashList> imageCache; ///< Made for the first picture.
    std::unordered_map<QStandardItem*, ToolTip> itemToolTips;
    std::unordered_set<QStandardItem*> fontItems;
    std::unordered_set<QStandardItem*> colorItems;
    RangeList rangeList; ///< What the tree's own rules have selected, or a Shift click has checked.

    ItemRef rangeAnchor; ///< The fixed end of a Shift range.
    ItemRef rangeEnd;
    ItemRef editItem; ///< Whose editor was made last.
    ItemRef lastClickedItem;
    QPersistentModelIndex lastClickedIndex;
    VirtTreeItem* currentVirtualItem = nullptr;
    const VirtTreeItem* lastToolTipItem = nullptr;

    QString initialStyleSheet;
    CheckMode checkMode = CheckModeNone;
    int toolTipWidth = kUnlimitedToolTipWidth;
    int itemHeight = -1;
    int textColor = kNoColor;
    bool virtualMode = false;
    bool multiSelection = false;
    bool selectionSignalsEnabled = true;
    bool expandersShown = true;
    bool rowsDragAndDrop = false;
    bool singleRoot = false;
    bool movingItems = false; ///< While a drop copies the dragged items and removes them.
    bool updatesEnabled = true;

private:
    /// What ItemSelectionChanged is being emitted for.
    enum class Reporting { Nothing, Deselection, Selection };

    // tree_view.cpp
    void showStandardModel();
    void showVirtualModel();
    void SetConnections();
    void OnItemClick(const QModelIndex& index);

    // items.cpp
    void forgetSubtree(QStandardItem& item);

    // selection.cpp
    void SelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void reportSelection(const std::vector<QPersistentModelIndex>& indexes, Reporting what);

    // check_boxes.cpp
    /// Whether the click is also to be reported as one on the item.
    bool clickWithCheckBoxes(const ItemRef& clicked);
    void checkRangeTo(const Hit& hit, QStandardItem* previous);
    template<typename Visit>
    void forEachFrom(QStandardItem* start, const Visit& visit) const;

    // wrapped_text.cpp
    using IndexVisitor = std::function<void(const QModelIndex& index, int depth)>;
    /// Visits the index, if it is valid, and every cell below it; parents first.
    void Iterate(const QModelIndex& index, const QAbstractItemModel* items, const IndexVisitor& visit, int depth) const;
    QRect GetTextRect(const QStandardItem& item) const;

    std::vector<QMetaObject::Connection> m_connections;
    Reporting m_reporting = Reporting::Nothing;
};

} // namespace VUVUre
