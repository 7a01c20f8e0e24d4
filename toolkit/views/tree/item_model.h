#pragma once

#include <QStandardItemModel>

#include <memory>

namespace VUVUre {

struct ItemContext;

/// The model of a TreeView in standard mode. It sorts by the tree's sort function, within the tree's sort scope.
///
/// The order of every family of items in the scope is found first, with none of the function's code inside Qt's
/// sort; Qt then only puts the items in that order. A function that throws leaves all of them where they were, and a
/// sort that it starts is refused.
class TreeItemModel : public QStandardItemModel
{
    Q_OBJECT

public:
    TreeItemModel(std::shared_ptr<ItemContext> context, QObject* parent);

    /// Sorts the families in the scope in ascending order, or in the reverse one. Equal items keep their order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    /// The same, for the items below `parent`, which must be one of the model's.
    void sortBelow(QStandardItem& parent);

private:
    void sortFrom(QStandardItem& top, int column, Qt::SortOrder order);

    const std::shared_ptr<ItemContext> m_context;
};

} // namespace VUVUre
