#include "common/scoped_timer.h"

#include "common/text.h"

CAiAsstLogTime::CAiAsstLogTime(std::string name)
    : m_name(std::move(name))
{}

std::string CAiAsstLogTime::line() const
{
    const long long elapsed = (std::chrono::system_clock::now() - m_start) / std::chrono::milliseconds(1);
    return "---" + m_name + Common::str_format(" took %lld ms----\r\n", elapsed);
}
