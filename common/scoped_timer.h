#pragma once

#include <chrono>
#include <string>

/// Times a scope. It writes nothing by itself: whoever is measuring asks for line(), in a debugger for instance.
class CAiAsstLogTime
{
public:
    explicit CAiAsstLogTime(std::string name);

    /// The time so far, as in "---load took 12 ms----\r\n".
    std::string line() const;

private:
    std::chrono::system_clock::time_point m_start = std::chrono::system_clock::now();
    std::string m_name;
};
