#include "toolkit/core/dialog/screen_fit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace VUVUre {
namespace {

/// The outcome for one direction.
struct Extent {
    int window;
    int area;
    bool scrolls;
};

/// What lies between the content and the outer edge of the window, in one direction.
struct Surround {
    int areaFrame; ///< Both sides together, as for the rest.
    int margins;
    int windowFrame; ///< Taken from the frame's width for both directions.
    int titleBar;
};

Extent fit(int content, const Surround& surround, double available)
{
    const int area = content + surround.areaFrame;
    const int padding = surround.margins + surround.windowFrame;
    if (area + padding + surround.titleBar <= available)
        return {content + padding, area, false};

    const int window = static_cast<int>(available - surround.windowFrame - surround.titleBar - surround.areaFrame);
    return {window, window - padding, true};
}

void grow(Extent& extent, int by)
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
    const int areaFrame = 2 * area->frameWidth();

    Extent width =
        fit(content.width(), {areaFrame, margins.left() + margins.right(), frame.width(), 0}, available.width());
    Extent height = fit(content.height(), {areaFrame, margins.top() + margins.bottom(), frame.width(), frame.height()},
                        available.height());
    if (height.scrolls)
        grow(width, area->verticalScrollBar()->sizeHint().width());
    if (width.scrolls)
        grow(height, area->horizontalScrollBar()->sizeHint().height());

    area->setHorizontalScrollBarPolicy(policyFor(width));
    area->setVerticalScrollBarPolicy(policyFor(height));
    area->setFixedSize(width.area, height.area);

    const QPoint position = window.frameGeometry().topLeft();
    window.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    window.setFixedSize(width.window, height.window);
    if (restorePosition)
        window.move(position);
    return true;
}

} // namespace VUVUre
