#pragma once

#include <QtGlobal>

#include <memory>

class QSocketNotifier;

namespace devhost {

/// Quits as the user does: every window closes as if its close button were pressed, so that unsaved changes are
/// asked about, and the program ends when none is left. A refusal leaves the program running.
void quit();

/// While it exists, SIGINT (Ctrl+C in the terminal) and SIGTERM (`kill`, `timeout`) quit(): the host then goes as it
/// does when it ends, and unloads the plug-in and removes its temporary folder. A signal that was ignored when this
/// came stays ignored, as a shell's background job expects.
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
    /// what Quit gives instead. A second signal while the first one's windows are still closing, as while a
    /// question about unsaved changes waits for its answer, leaves the event loop at once, the changes unsaved.
    int exec();
    /// Whether a signal came while the program started, so that the rest of the start is not to be done: a message
    /// that it shows would wait with nothing behind it.
    bool signalled() const { return m_signalled; }

private:
    void received();

    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_running = false;   ///< The event loop runs, or ran.
    bool m_signalled = false; ///< While the program started.
    bool m_closing = false;
};

} // namespace devhost
