#include "devhost/ui/quit.h"

#include <QApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace devhost {
namespace {

constexpr std::array<int, 3> kQuitSignals{SIGINT, SIGTERM, SIGHUP};
constexpr size_t kReadEnd = 0;
constexpr size_t kWriteEnd = 1;

/// The handler writes a byte for each signal, and the event loop reads them: a handler may do little more.
std::array<int, 2> g_pipe{-1, -1};
/// How each of the signals was handled before.
std::array<struct sigaction, kQuitSignals.size()> g_previous{};

QuitOnSignals* g_listening = nullptr;
/// How many questions whether a close may go on wait for their answers.
int g_asking = 0;

/// Counts a question while it waits.
class Asking
{
public:
    Asking() { ++g_asking; }
    ~Asking() { --g_asking; }
    Q_DISABLE_COPY_MOVE(Asking)
};

bool whileAsking(const std::function<bool()>& ask)
{
    const Asking asking;
    return ask();
}

void tellTheEventLoop(int /*signal*/)
{
    const int saved = errno;
    const char byte = 0;
    // A full pipe has bytes waiting already, which is all that the event loop needs.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[kWriteEnd], &byte, 1);
    errno = saved;
}

bool isIgnored(const struct sigaction& action)
{
    return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_IGN;
}

/// Whether there was a byte to read.
bool drain(int descriptor)
{
    std::array<char, 64> bytes{};
    bool any = false;
    while (::read(descriptor, bytes.data(), bytes.size()) > 0)
        any = true;
    return any;
}

} // namespace

void quit()
{
    QApplication::closeAllWindows();
}

bool askBeforeClosing(const std::function<bool()>& ask)
{
    const bool goesOn = whileAsking(ask);
    if (g_listening)
        g_listening->answered(goesOn);
    return goesOn;
}

QuitOnSignals::QuitOnSignals()
{
    if (::pipe2(g_pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error(std::string("Cannot listen for signals: ") + std::strerror(errno));
    m_notifier = std::make_unique<QSocketNotifier>(g_pipe[kReadEnd], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { received(); });

    struct sigaction handler {
    };
    handler.sa_handler = tellTheEventLoop;
    handler.sa_flags = SA_RESTART;
    sigemptyset(&handler.sa_mask);
    for (size_t index = 0; index < kQuitSignals.size(); ++index) {
        sigaction(kQuitSignals[index], nullptr, &g_previous[index]);
        if (!isIgnored(g_previous[index]))
            sigaction(kQuitSignals[index], &handler, nullptr);
    }
    g_listening = this;
}

QuitOnSignals::~QuitOnSignals()
{
    g_listening = nullptr;
    for (size_t index = 0; index < kQuitSignals.size(); ++index)
        sigaction(kQuitSignals[index], &g_previous[index], nullptr);
    m_notifier.reset();
    for (int& descriptor : g_pipe)
        ::close(std::exchange(descriptor, -1));
}

int QuitOnSignals::exec()
{
    m_signalled = drain(g_pipe[kReadEnd]) || m_signalled;
    if (m_signalled)
        return EXIT_SUCCESS;
    m_running = true;
    return QApplication::exec();
}

void QuitOnSignals::received()
{
    drain(g_pipe[kReadEnd]);
    // Before the event loop runs, closing the last window would not end the program; exec() ends it. A message that
    // the start shows waits no longer.
    m_signalled = !m_running;
    if (m_quitting != Quitting::No) {
        m_quitting = Quitting::Ending;
        return QCoreApplication::quit();
    }
    // Closing the windows now would answer the question as its Escape button does, and refuse the quit with it.
    if (g_asking > 0) {
        m_quitting = Quitting::AfterTheAnswer;
        return;
    }
    closeWindows();
}

void QuitOnSignals::answered(bool goesOn)
{
    if (m_quitting != Quitting::AfterTheAnswer)
        return;
    if (!goesOn) {
        m_quitting = Quitting::No; // Quit would have asked the same.
        return;
    }
    // Once the close has gone on, which may ask again.
    QMetaObject::invokeMethod(
        m_notifier.get(),
        [this] {
            if (m_quitting == Quitting::AfterTheAnswer && g_asking == 0)
                closeWindows();
        },
        Qt::QueuedConnection);
}

void QuitOnSignals::closeWindows()
{
    m_quitting = Quitting::Closing;
    quit();
    if (m_quitting == Quitting::Closing)
        m_quitting = Quitting::No;
}

} // namespace devhost
