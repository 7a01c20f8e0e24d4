#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace test {

/// Sets an environment variable of the process, and puts back what it was when it goes.
class EnvironmentVariable
{
public:
    EnvironmentVariable(const char* name, const QByteArray& value)
        : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_saved = qgetenv(name);
        qputenv(name, value);
    }

    ~EnvironmentVariable()
    {
        if (m_saved)
            qputenv(m_name.constData(), *m_saved);
        else
            qunsetenv(m_name.constData());
    }

    Q_DISABLE_COPY_MOVE(EnvironmentVariable)

private:
    QByteArray m_name;
    std::optional<QByteArray> m_saved;
};

} // namespace test
