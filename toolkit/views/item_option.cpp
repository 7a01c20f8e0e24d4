#include "toolkit/views/item_option.h"

#include <QAbstractItemView>

namespace VUVUre {

QStyleOptionViewItem itemOption(const QAbstractItemView& view, const QModelIndex& index, const QFont& font,
                                QSize pictureSize, bool hasCheckBox)
{
    QStyleOptionViewItem option;
    option.rect = view.visualRect(index);
    option.font = font;
    option.fontMetrics = QFontMetrics(font);
    option.text = index.data().toString();
    const Qt::Alignment alignment(index.data(Qt::TextAlignmentRole).toInt());
    option.displayAlignment = alignment ? alignment : Qt::AlignLeft | Qt::AlignVCenter;

    option.features = QStyleOptionViewItem::HasDisplay;
    option.features.setFlag(QStyleOptionViewItem::HasCheckIndicator, hasCheckBox);
    option.icon = index.data(Qt::DecorationRole).value<QIcon>();
    if (!option.icon.isNull()) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.decorationSize = pictureSize;
    }
    return option;
}

} // namespace VUVUre
