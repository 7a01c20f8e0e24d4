#pragma once

#include "toolkit/controls/combo_boxes/combo_box_impl.h"

#include <QStyledItemDelegate>

namespace VUVUre {

/// Paints the entries, headers and separators of a ComboBox's list, each as high as its own font asks.
class ComboBox::impl::ItemDelegate : public QStyledItemDelegate
{
public:
    /// Becomes a child of the box.
    explicit ItemDelegate(QComboBox* box);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void paintEntry(QPainter& painter, QStyleOptionViewItem option, const QModelIndex& index) const;

    const QComboBox& m_box;
};

} // namespace VUVUre
