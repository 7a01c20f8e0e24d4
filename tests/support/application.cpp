#include "tests/support/application.h"

#include "tests/support/headless.h"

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

namespace test {

Application::Application(int& argc, char** argv)
{
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, m_home.path().toLocal8Bit());
    prepareHeadlessQt();
    m_application.emplace(argc, argv);
}

Application::~Application()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace test
