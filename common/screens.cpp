#include "common/screens.h"

#include "toolkit/core/dialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace Common {
namespace {

template<typename Scale>
void scaleEdges(QRect& rect, Scale scale)
{
    // qRound() would take negative halves up.
    const auto edge = [&](int value) { return static_cast<int>(std::lround(scale(value))); };
    rect.setCoords(edge(rect.left()), edge(rect.top()), edge(rect.right()), edge(rect.bottom()));
}

} // namespace

double GetCurScreenDevicePixelRatio()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (const QWindow* window : windows) {
        if (window->objectName().contains(QLatin1String("mainwindow")) && window->screen())
            return window->screen()->devicePixelRatio();
    }
    return qGuiApp->devicePixelRatio();
}

double GetCurrentDPIValue()
{
    return GetCurScreenDevicePixelRatio();
}

void InflateFromDeviceRatio(QRect& rect)
{
    scaleEdges(rect, [ratio = GetCurScreenDevicePixelRatio()](int value) { return value * ratio; });
}

void DeflateFromDeviceRatio(QRect& rect)
{
    scaleEdges(rect, [ratio = GetCurScreenDevicePixelRatio()](int value) { return value / ratio; });
}

void GetDeviceCapsXY(int& x, int& y)
{
    if (const QScreen* screen = QGuiApplication::screens().value(0)) {
        x = static_cast<int>(screen->logicalDotsPerInchX());
        y = static_cast<int>(screen->logicalDotsPerInchY());
    }
}

void DoAdjustSizeMac(VUVUre::Dialog* dialog, int width)
{
    QWidget* window = dialog ? dialog->GetPlatformWindow() : nullptr;
    if (!window)
        return;

    const int minimumWidth = width != 0 ? width : window->width();
    window->adjustSize();
    window->setMinimumWidth(minimumWidth);
}

bool IsWindow(const QWidget* widget)
{
    return widget && widget->isVisible();
}

QWidget* GetWndFromHandler(QWidget* handle)
{
    return handle;
}

QWidget* GetHandlerFromWnd(QWidget* window)
{
    return window;
}

} // namespace Common
