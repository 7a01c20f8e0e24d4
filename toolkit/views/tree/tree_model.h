#pragma once

#include "toolkit/views/tree/virt_tree_item.h"

#include <QAbstractItemModel>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTreeView;

namespace VUVUre {

class ImageHashList;

/// The one-column model of a TreeView in virtual mode. Views learn of changes to its nodes from Update().
class TreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    using SortFunction = std::function<bool(VirtTreeItem*, VirtTreeItem*)>;

    /// `view`, unless null, owns the model.
    explicit TreeModel(QTreeView* view);

    /// The invisible parent of the top-level nodes.
    VirtTreeItem* Root() const { return m_root.get(); }
    /// Null for an invalid index.
    static VirtTreeItem* ItemFromIndex(const QModelIndex& index);
    /// Invalid for the root.
    QModelIndex indexOf(VirtTreeItem* node) const;

    /// Has the views read everything again.
    void Update();
    /// Deletes all nodes; during a sort, once it is done.
    void clear();
    /// Deletes all nodes without telling the views.
    void RemoveAllItem() { m_root->RemoveChilds(); }
    /// Expands the first node and makes its first child current, unless it is expanded already.
    void SelectFirstItem();
    void setImageCache(std::shared_ptr<const ImageHashList> cache) { m_imageCache = std::move(cache); }

    bool hasCheckBoxes() const { return m_checkBoxes; }
    void setCheckBoxes(bool on) { m_checkBoxes = on; }
    /// Gives the node and its descendants the state, while there are check boxes. False when nothing changed.
    bool CheckSubItems(VirtTreeItem* node, Qt::CheckState state);
    /// From the node up to the root: checked when some child is, all-checked when every child is.
    void UpdateParentCheckbox(VirtTreeItem* node);
    void CheckAllItem() { checkTopLevel(Qt::Checked); }
    void UnCheckAllItem() { checkTopLevel(Qt::Unchecked); }

    void setSortFunction(SortFunction isLess) { m_sortFunction = std::move(isLess); }
    /// Whose children sort() puts in order. Null stands for the root.
    void setSortScope(VirtTreeItem* parent, bool recursive);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    /// Takes only the check state, which it toggles whatever the value.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Goes by the sort function and the sort scope alone. The order of all nodes in the scope is found before any
    /// moves; a function that throws leaves them all as they were. A sort that the function starts is refused.
    void sort(int column, Qt::SortOrder order) override;
    /// While a sort runs: nodes are then not deleted until it is done.
    bool isSorting() const { return m_sorting; }

private:
    VirtTreeItem* nodeOrRoot(const QModelIndex& index) const;
    void checkTopLevel(Qt::CheckState state);
    /// A parent and its children in their new order.
    struct Family {
        VirtTreeItem* parent;
        std::vector<VirtTreeItem*> order;
    };
    /// The new order of the node's children and, when recursive, of all its descendants'. Empty when the sort function
    /// threw or destroyed the model.
    std::optional<std::vector<Family>> findOrders(VirtTreeItem* node, bool recursive);
    /// Puts the children in that order, followed by any that the sort function has added.
    static void putInOrder(VirtTreeItem& parent, const std::vector<VirtTreeItem*>& order);

    const std::unique_ptr<VirtTreeItem> m_root = std::make_unique<VirtTreeItem>(nullptr);
    QTreeView* const m_view;
    std::shared_ptr<const ImageHashList> m_imageCache;
    SortFunction m_sortFunction;
    VirtTreeItem* m_sortItem = nullptr;
    bool m_sortRecursive = false;
    bool m_sorting = false;
    bool m_clearLater = false; ///< clear() was called during a sort.
    bool m_checkBoxes = false;
};

} // namespace VUVUre
