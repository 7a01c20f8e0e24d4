/*
 * Diverts Qt's process-wide message handler to the one LogLines that may exist at a time, which
 * gathers the texts under its mutex.
 */
#include "tests/support/log_lines.h"

#include <atomic>

namespace test {
namespace {

std::atomic<LogLines*> recorder = nullptr;

} // namespace

LogLines::LogLines()
{
    Q_ASSERT(!recorder);
    // Set before the handler goes in, so that the first line it gets already has a recorder.
    recorder = this;
    m_previous = qInstallMessageHandler(record);
}

LogLines::~LogLines()
{
    qInstallMessageHandler(m_previous);
    recorder = nullptr;
    const std::lock_guard waitForALineOnItsWay(m_mutex);
}

QStringList LogLines::lines() const
{
    const std::lock_guard lock(m_mutex);
    return m_lines;
}

void LogLines::record(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& text)
{
    // Lines are not passed on to the previous handler.
    if (LogLines* self = recorder) {
        const std::lock_guard lock(self->m_mutex);
        self->m_lines.append(text);
    }
}

} // namespace test
