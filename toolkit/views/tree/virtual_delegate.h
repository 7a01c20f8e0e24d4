#pragma once

#include <QStyledItemDelegate>

namespace VUVUre {

/// The delegate of a TreeView's virtual mode. It draws the bold part of a node's text.
class VirtualTreeDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// No row is lower than the tallest one measured so far.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    static constexpr int kMinRowHeight = 22;

    mutable int m_rowHeight = kMinRowHeight;
};

} // namespace VUVUre
