/*
 * Hooks the button's look into Qt's events. Resize and focus events go to the owner's impl, which
 * edits the style sheet, and painting adds the menu arrow and the link underline according to the
 * impl's state. Without an impl the widget paints and takes focus like a plain QPushButton.
 */
#include "toolkit/controls/buttons/button_qt.h"

#include "toolkit/controls/buttons/button_impl.h"
#include "toolkit/core/platform.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace VUVUre {

namespace {

constexpr int kArrowMargin = 3;
constexpr int kArrowHalfWidth = 4;
constexpr int kArrowHeight = 4;
constexpr int kUnderlineMargin = 3;

} // namespace

// A picture as large as the button still fits. On a 100 by 40 button a 64 by 64 picture is too
// high, and a scale factor of 2 brings it to 32 by 32.
void fitIconSize(QPushButton& button, QSize pictureSize)
{
    const bool fits = pictureSize.width() <= button.width() && pictureSize.height() <= button.height();
    button.setIconSize(fits ? pictureSize : pictureSize / VUVUreUtils::GetScaleFactor());
}

bool ButtonQt::event(QEvent* event)
{
    if (const auto impl = ownerImpl(); impl && event->type() == QEvent::Resize)
        impl->followResize();
    // Checked on every event, not just on a resize, so an icon set by other means is fitted too.
    if (const QList<QSize> sizes = icon().availableSizes(); !sizes.isEmpty())
        fitIconSize(*this, sizes.first());
    return QPushButton::event(event);
}

void ButtonQt::focusInEvent(QFocusEvent* event)
{
    if (const auto impl = ownerImpl())
        impl->followFocus(event->reason());
    QPushButton::focusInEvent(event);
}

void ButtonQt::paintEvent(QPaintEvent* event)
{
    // The base class paints first, or it would cover the arrow and the underline.
    QPushButton::paintEvent(event);

    const auto impl = ownerImpl();
    if (!impl)
        return;
    if (impl->showsMenuArrow())
        paintMenuArrow(impl->textColor(isEnabled()));
    if (impl->style() == Button::ButtonStyle::Link)
        paintUnderline();
}

void ButtonQt::paintMenuArrow(const QColor& color)
{
    // On an 80 by 30 button the tip is at (40, 26) and the upper corners are at (36, 22) and (44,
    // 22).
    const QPoint tip(width() / 2, rect().bottom() - kArrowMargin);
    QPainterPath arrow;
    arrow.addPolygon(
        QPolygon({tip + QPoint(-kArrowHalfWidth, -kArrowHeight), tip, tip + QPoint(kArrowHalfWidth, -kArrowHeight)}));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(arrow, color);
}

void ButtonQt::paintUnderline()
{
    const int textWidth = fontMetrics().horizontalAdvance(text());
    const int textHeight = fontMetrics().height();
    const int x = (width() - textWidth) / 2;
    // The line runs just below the centred text but stays inside a low button: with text 16 high,
    // y is 24 at a height of 30, and 15 instead of 18 at a height of 18.
    const int y = std::min(height() - kUnderlineMargin, (height() - textHeight) / 2 + textHeight + 1);
    QPainter(this).drawLine(x, y, x + textWidth - 1, y);
}

} // namespace VUVUre
