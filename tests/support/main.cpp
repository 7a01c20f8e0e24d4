#include "tests/support/headless.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

// The sanitizers ask for their defaults by these names.
extern "C" {

Q_DECL_EXPORT const char* __lsan_default_suppressions()
{
    // Qt's offscreen platform never frees its screen, nor the web engine its watcher of devices.
    return "leak:libfontconfig\n"
           "leak:libQt5WebEngineCore\n"
           "leak:libudev\n"
           "leak:QScreen::QScreen\n";
}

Q_DECL_EXPORT const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

Q_DECL_EXPORT const char* __tsan_default_suppressions()
{
    // These are not instrumented, so the locks around what they allocate and free for themselves cannot be seen.
    return "called_from_lib:libQt5Core.so\n"
           "called_from_lib:libQt5Gui.so\n"
           "called_from_lib:libglib-2.0.so\n";
}

Q_DECL_EXPORT const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}
}

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // Nothing that a test does may reach the settings or caches of whoever runs it.
    const QTemporaryDir home;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, home.path().toLocal8Bit());

    test::prepareHeadlessQt();
    const QApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
