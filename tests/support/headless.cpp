#include "tests/support/headless.h"

#include <QCoreApplication>

#include <unistd.h>

namespace test {
namespace {

QtMessageHandler g_usualHandler = nullptr;

/// The offscreen platform cannot pass a window's size hints on, and says so each time a window is shown; that says
/// nothing about the work, and buries what does.
void dropSizeHintNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message != QLatin1String("This plugin does not support propagateSizeHints()"))
        g_usualHandler(type, context, message);
}

} // namespace

void prepareHeadlessQt()
{
    if (!g_usualHandler)
        g_usualHandler = qInstallMessageHandler(dropSizeHintNotices);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

} // namespace test
