#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <optional>

namespace test {

/// Qt as every test program runs it: without a display, and away from the settings and caches of whoever runs it.
class Application
{
public:
    Application(int& argc, char** argv);
    ~Application();
    Q_DISABLE_COPY_MOVE(Application)

private:
    QTemporaryDir m_home;
    std::optional<QApplication> m_application;
};

} // namespace test
