#pragma once

#include "tests/support/environment_variable.h"

#include <ctime>
#include <optional>

namespace test {

/// Puts the process in another time zone, written as the TZ variable takes it ("EAST-3"), and back when it goes.
class TimeZone
{
public:
    explicit TimeZone(const QByteArray& zone)
    {
        m_variable.emplace("TZ", zone);
        tzset();
    }

    ~TimeZone()
    {
        m_variable.reset();
        tzset();
    }

    Q_DISABLE_COPY_MOVE(TimeZone)

private:
    std::optional<EnvironmentVariable> m_variable;
};

} // namespace test
