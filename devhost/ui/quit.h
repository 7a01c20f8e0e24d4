#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace devhost {

/// Quits as the user does: every window closes as if its close button were pressed, so that unsaved changes are
/// asked about, and the program ends when none is left. A refusal leaves the program running.
void quit();

/// Runs \p ask, which asks the user whether a close may go on, and answers what it does: true when it may. A signal
/// that comes while it asks leaves the question to the user, and the quit that the signal asks for waits for the
/// answer: once the close has gone on, the rest quits, asking about its own changes, and a refusal refuses the quit
/// too. See QuitOnSignals.
bool askBeforeClosing(const std::function<bool()>& ask);

/// While it exists, SIGINT (Ctrl+C in the terminal), SIGTERM (`kill`, `timeout`) and SIGHUP (the terminal closes)
/// quit(): the host then goes as it does when it ends, and unloads the plug-in and removes its temporary folder. A
/// signal that was ignored when this came stays ignored, as a shell's background job or `nohup` expects.
///
///     QuitOnSignals quitOnSignals; // Before the host makes its temporary folder.
///     Host host(options);
///     ...
///     return quitOnSignals.exec();
///
/// A process has one at a time.
class QuitOnSignals
{
public:
    /// Throws std::runtime_error when it cannot listen for the signals.
    QuitOnSignals();
    ~QuitOnSignals(); ///< The signals are handled as before again.
    Q_DISABLE_COPY_MOVE(QuitOnSignals)

    /// Runs the event loop as QApplication::exec() does; when a signal came while the program started, returns at once
    /// what Quit gives instead. A second signal while the first one's quit has not ended, as while a question about
    /// unsaved changes waits for its answer (the user's own question included), leaves the event loop at once, the
    /// changes unsaved.
    int exec();
    /// Whether a signal came while the program started, so that the rest of the start is not to be done: a message
    /// that it shows would wait with nothing behind it.
    bool signalled() const { return m_signalled; }

private:
    enum class Quitting {
        No,
        AfterTheAnswer, ///< A signal came while the user was asked whether a close may go on.
        Closing,        ///< The windows close for a signal.
        Ending,         ///< A second signal came; the event loop is left.
    };
    friend bool askBeforeClosing(const std::function<bool()>& ask);

    void received();
    void answered(bool goesOn);
    void closeWindows();

    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_running = false;   ///< The event loop runs, or ran.
    bool m_signalled = false; ///< While the program started.
    Quitting m_quitting = Quitting::No;
};

} // namespace devhost
