#pragma once

/// \file
/// The screen's density, and windows.

#include <QRect>

class QWidget;

namespace VUVUre {
class Dialog;
}

namespace Common {

/// The device pixel ratio of the screen that the main window is on; without a main window, the application's.
double GetCurScreenDevicePixelRatio();
/// The same ratio, despite the name.
double GetCurrentDPIValue();

/// Multiply and divide each of the four edges by that ratio. Halves round away from zero.
void InflateFromDeviceRatio(QRect& rect);
void DeflateFromDeviceRatio(QRect& rect);

/// The logical dots per inch of the first screen.
void GetDeviceCapsXY(int& x, int& y);

/// Fits the dialog to its contents, and keeps it at least `width` wide; 0 stands for the width that it had.
void DoAdjustSizeMac(VUVUre::Dialog* dialog, int width);

/// Whether the widget is visible.
bool IsWindow(const QWidget* widget);

/// With Qt, a window's handle is its widget.
QWidget* GetWndFromHandler(QWidget* handle);
QWidget* GetHandlerFromWnd(QWidget* window);

} // namespace Common
