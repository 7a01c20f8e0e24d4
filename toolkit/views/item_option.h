#pragma once

#include <QStyleOptionViewItem>

class QAbstractItemView;

namespace VUVUre {

/// Describes an item to the style, so that it can say where check box, picture and text lie in the viewport.
QStyleOptionViewItem itemOption(const QAbstractItemView& view, const QModelIndex& index, const QFont& font,
                                QSize pictureSize, bool hasCheckBox);

} // namespace VUVUre
