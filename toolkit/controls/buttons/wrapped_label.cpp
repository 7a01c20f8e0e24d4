/*
 * Draws the indicator, an optional icon and the word-wrapped text of a button with a single
 * painter. The indent grows with each part drawn, and the text gets what is left of the rectangle.
 * The caller supplies a filled-in option and, as Qt demands of widget painters, must call from
 * within a paint event.
 */
#include "toolkit/controls/buttons/wrapped_label.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QWidget>

namespace VUVUre {
namespace {

constexpr int kIconSpacing = 4;
constexpr int kIndicatorSpacing = 2;

void paintIcon(QPainter& painter, const QWidget& button, const QStyleOptionButton& option)
{
    const QStyle& style = *button.style()->proxy();
    int alignment = static_cast<int>(QStyle::visualAlignment(option.direction, Qt::AlignLeft | Qt::AlignVCenter));
    if (!style.styleHint(QStyle::SH_UnderlineShortcut, &option, &button))
        alignment |= Qt::TextHideMnemonic;

    const QIcon::Mode mode = button.isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap picture = option.icon.pixmap(button.window()->windowHandle(), option.iconSize, mode);
    style.drawItemPixmap(&painter, option.rect, alignment, picture);
}

} // namespace

void paintWithWrappedLabel(QWidget& button, const QStyleOptionButton& option, QStyle::SubElement indicatorArea,
                           QStyle::PrimitiveElement indicator)
{
    QPainter painter(&button);

    QStyleOptionButton indicatorOption = option;
    indicatorOption.rect = button.style()->subElementRect(indicatorArea, &option, &button);
    button.style()->proxy()->drawPrimitive(indicator, &indicatorOption, &painter, &button);

    // With an indicator 13 wide and an icon 16 wide, the indent is 13 + 2 = 15, then 15 + 16 + 4 =
    // 35.
    int indent = indicatorOption.rect.width() + kIndicatorSpacing;
    if (!option.icon.isNull()) {
        paintIcon(painter, button, option);
        indent += option.iconSize.width() + kIconSpacing;
    }

    // Mirrors the indented area for right-to-left layouts, where the indent has to come off the
    // right edge.
    const QRect textArea = QStyle::visualRect(option.direction, option.rect, option.rect.adjusted(indent, 0, 0, 0));
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextHideMnemonic, option.text);
}

} // namespace VUVUre
