/*
 * Watches an entry table through its observer and notes the name of each entry called, until the
 * destructor takes the observer away again.
 */
#include "tests/support/call_log.h"

#include "sdk/entry_names.h"

namespace test {

CallLog::CallLog(devhost::EntryTable& table)
    : m_table(table)
{
    m_table.setObserver([this](sdk::Category category, int selector) {
        // Entries may be called from several threads, so writing here and reading in calls() share
        // one lock.
        const std::lock_guard lock(m_mutex);
        m_names.push_back(sdk::entryName(category, selector));
    });
}

CallLog::~CallLog()
{
    m_table.setObserver(nullptr);
}

std::vector<std::string> CallLog::calls(const std::string& prefix) const
{
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> matching;
    for (const std::string_view name : m_names) {
        if (name.substr(0, prefix.size()) == prefix)
            matching.emplace_back(name);
    }
    return matching;
}

} // namespace test
