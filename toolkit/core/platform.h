#pragma once

/// \file
/// What the toolkit asks of the system it runs on: screen, pointer, version and window handles.

#include <QPoint>

class QWidget;

namespace VUVUreUtils {

struct OsInfo {
    int platform = 0; ///< Always 0.
    int majorVersion = 0;
    int minorVersion = 0;
    int build = 0; ///< Always 0.
};

/// The operating system's version. A part that is missing or no number reads as 0.
OsInfo GetOsInfo();

/// The device pixel ratio of the primary screen; 1 when there is none.
double GetScaleFactor();

/// The position of the mouse pointer on the screen.
QPoint GetCursorPosition();

/// Qt does not tell, so this is always false.
bool IsSystemHighContrastMode();

/// A widget's platform handle, which with Qt is the widget itself.
inline QWidget* GetHandleFromWndPtr(QWidget* widget)
{
    return widget;
}

inline QWidget* GetWndPtrFromHandle(QWidget* handle)
{
    return handle;
}

} // namespace VUVUreUtils
