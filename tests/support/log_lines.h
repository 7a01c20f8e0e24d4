#pragma once

#include <QStringList>

#include <mutex>

namespace test {

/// Records the text of every line that Qt's log is given, from any thread, for as long as it exists.
class LogLines
{
public:
    LogLines();
    ~LogLines();
    Q_DISABLE_COPY_MOVE(LogLines)

    /// The lines so far.
    QStringList lines() const;
    /// Those that hold \p part.
    QStringList containing(const QString& part) const { return lines().filter(part); }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QtMessageHandler m_previous;
    mutable std::mutex m_mutex;
    QStringList m_lines;
};

} // namespace test
