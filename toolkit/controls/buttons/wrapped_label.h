#pragma once

#include <QStyle>

class QStyleOptionButton;
class QWidget;

namespace VUVUre {

/// Paints a check box or a radio button with its text wrapped, which no Qt style does.
void paintWithWrappedLabel(QWidget& button, const QStyleOptionButton& option, QStyle::SubElement indicatorArea,
                           QStyle::PrimitiveElement indicator);

} // namespace VUVUre
