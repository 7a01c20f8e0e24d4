#include "toolkit/core/dialog/screen_fit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace VUVUre {
namespace {

/// A sum of sizes and margins, each of which may be as large as an int holds; 64 bits hold several such.
using Length = qint64;

/// The outcome for one direction.
struct Extent {
    Length window;
    Length area;
    bool scrolls;
};

/// What lies between the content and the outer edge of the window, in one direction.
struct Surround {
    Length areaFrame; ///< Both sides together, as for the rest.
    Length margins;
    Length windowFrame; ///< Taken from the frame's width for both directions.
    Length titleBar;
};

/// Truncated toward zero, within the range of an int.
Length truncated(double length)
{
    if (std::isnan(length))
        return 0;
    return static_cast<Length>(
        std::clamp(length, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

/// What a widget can be given: nothing below 0, nothing above the largest size that Qt allows.
int widgetLength(Length length)
{
    return static_cast<int>(std::clamp<Length>(length, 0, QWIDGETSIZE_MAX));
}

Extent fit(Length content, const Surround& surround, double available)
{
    const Length area = content + surround.areaFrame;
    const Length padding = surround.margins + surround.windowFrame;
    if (double(area + padding + surround.titleBar) <= available)
        return {content + padding, area, false};

    const Length window = truncated(available - double(surround.windowFrame + surround.titleBar + surround.areaFrame));
    return {window, window - padding, true};
}

void grow(Extent& extent, Length by)
{
    extent.window += by;
    extent.area += by;
}

Qt::ScrollBarPolicy policyFor(const Extent& extent)
{
    return extent.scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}

} // namespace

QScrollArea* leadingScrollArea(const QWidget& window)
{
    QLayoutItem* first = window.layout() ? window.layout()->itemAt(0) : nullptr;
    return first ? qobject_cast<QScrollArea*>(first->widget()) : nullptr;
}

bool fitToScreen(QWidget& window, double screenFraction, bool restorePosition)
{
    QScrollArea* area = leadingScrollArea(window);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize frame = window.frameSize() - window.size();
    if (!area || !area->widget() || !area->widget()->layout() || !screen || !frame.isValid())
        return false;

    const QSize content = area->widget()->sizeHint();
    const QSizeF available = QSizeF(screen->geometry().size()) * screenFraction;
    const QMargins margins = window.layout()->contentsMargins();
    const Length areaFrame = 2 * Length(area->frameWidth());

    Extent width = fit(content.width(), {areaFrame, Length(margins.left()) + margins.right(), frame.width(), 0},
                       available.width());
    Extent height =
        fit(content.height(), {areaFrame, Length(margins.top()) + margins.bottom(), frame.width(), frame.height()},
            available.height());
    if (height.scrolls)
        grow(width, area->verticalScrollBar()->sizeHint().width());
    if (width.scrolls)
        grow(height, area->horizontalScrollBar()->sizeHint().height());

    area->setHorizontalScrollBarPolicy(policyFor(width));
    area->setVerticalScrollBarPolicy(policyFor(height));
    area->setFixedSize(widgetLength(width.area), widgetLength(height.area));

    const QPoint position = window.frameGeometry().topLeft();
    window.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    window.setFixedSize(widgetLength(width.window), widgetLength(height.window));
    if (restorePosition)
        window.move(position);
    return true;
}

} // namespace VUVUre
