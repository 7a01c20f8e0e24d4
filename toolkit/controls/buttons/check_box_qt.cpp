/*
 * Paints a check box whose text wraps and widens its clickable area to match. One flag switches
 * both: while it is off, painting and hit testing are left to QCheckBox.
 */
#include "toolkit/controls/buttons/check_box_qt.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace VUVUre {
namespace {

constexpr int kIconSpacing = 4;
constexpr int kIndicatorSpacing = 2;

void paintIcon(QPainter& painter, const QWidget& button, const QStyleOptionButton& option)
{
    const QStyle& style = *button.style()->proxy();
    int alignment = static_cast<int>(QStyle::visualAlignment(option.direction, Qt::AlignLeft | Qt::AlignVCenter));
    // Styles that do not underline shortcuts get the marker hidden.
    if (!style.styleHint(QStyle::SH_UnderlineShortcut, &option, &button))
        alignment |= Qt::TextHideMnemonic;

    const QIcon::Mode mode = button.isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap picture = option.icon.pixmap(button.window()->windowHandle(), option.iconSize, mode);
    style.drawItemPixmap(&painter, option.rect, alignment, picture);
}

/// No Qt style wraps the text of a check box.
void paintWithWrappedLabel(QWidget& button, const QStyleOptionButton& option)
{
    QPainter painter(&button);

    QStyleOptionButton indicatorOption = option;
    // The copy keeps the check state and the enabled state; only the rectangle shrinks to that of
    // the indicator.
    indicatorOption.rect = button.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &button);
    button.style()->proxy()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &indicatorOption, &painter, &button);

    // An indicator 13 wide gives an indent of 15, and an icon 16 wide raises it to 35.
    int indent = indicatorOption.rect.width() + kIndicatorSpacing;
    if (!option.icon.isNull()) {
        paintIcon(painter, button, option);
        indent += option.iconSize.width() + kIconSpacing;
    }

    // Mirrors the text area for right-to-left layouts: with a width of 200 and an indent of 15,
    // the free strip is on the left of the text in one direction and on the right in the other.
    const QRect textArea = QStyle::visualRect(option.direction, option.rect, option.rect.adjusted(indent, 0, 0, 0));
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextHideMnemonic, option.text);
}

} // namespace

void CheckBoxQt::paintEvent(QPaintEvent* event)
{
    if (!m_wrap) {
        QCheckBox::paintEvent(event);
        return;
    }

    QStyleOptionButton option;
    initStyleOption(&option);
    paintWithWrappedLabel(*this, option);
}

// Wrapped text can fill the control, so its whole rectangle counts.
bool CheckBoxQt::hitButton(const QPoint& position) const
{
    return m_wrap ? rect().contains(position) : QCheckBox::hitButton(position);
}

} // namespace VUVUre
