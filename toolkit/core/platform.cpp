/*
 * Answers questions about the system through Qt's static functions and keeps no state of its own.
 */
#include "toolkit/core/platform.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QSysInfo>

namespace VUVUreUtils {

OsInfo GetOsInfo()
{
    const QStringList parts = QSysInfo::productVersion().split('.');
    OsInfo info;
    // value() yields a default for a missing part where at() would assert, so a version of "14"
    // gives 14 and 0.
    info.majorVersion = parts.value(0).toInt();
    info.minorVersion = parts.value(1).toInt();
    return info;
}

double GetScaleFactor()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

QPoint GetCursorPosition()
{
    return QCursor::pos();
}

bool IsSystemHighContrastMode()
{
    return false;
}

} // namespace VUVUreUtils
