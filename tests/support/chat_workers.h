#pragma once

/// \file
/// For watching the threads that read a document for a chat. It serves the loaded library too.

#include "sdk/entries/layout.h"
#include "tests/support/test_host.h"

#include <QDirIterator>
#include <QThread>

#include <atomic>
#include <memory>

namespace test {

/// Holds each worker in the recognition of its first page, until the gate is opened or the worker is told to stop.
/// Make it before any worker starts.
class WorkerGate
{
public:
    explicit WorkerGate(devhost::EntryTable& table)
    {
        const auto recognise = table.replace<HostLayoutRecognizerContinue>(nullptr);
        table.replace<HostLayoutRecognizerContinue>([recognise, state = m_state](auto* context, auto* pauseHandler) {
            ++state->arrivals;
            ++state->held;
            while (pauseHandler && !state->isOpen && !HostPauseHandlerNeedToPause(pauseHandler))
                QThread::msleep(1);
            --state->held;
            return recognise(context, pauseHandler);
        });
    }

    void open() { m_state->isOpen = true; }

    int held() const { return m_state->held; }
    [[nodiscard]] bool waitUntilHeld(int count) const
    {
        return waitUntil([&] { return held() == count; });
    }
    /// How many pages were begun, by all the workers together.
    int pagesBegun() const { return m_state->arrivals; }

private:
    struct State {
        std::atomic<bool> isOpen = false;
        std::atomic<int> held = 0;
        std::atomic<int> arrivals = 0;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

/// The files and folders in the host's temporary folder, apart from the plug-in's own folder itself.
inline QStringList temporaryFiles(TestHost& host)
{
    const QDir folder(host.facts().temporaryFolder);
    QStringList found;
    for (QDirIterator each(folder.path(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         each.hasNext();)
        found << folder.relativeFilePath(each.next());
    found.removeAll(QStringLiteral("AIAssistant"));
    return found;
}

} // namespace test
