#pragma once

#include "devhost/core/entry_table.h"

#include <mutex>
#include <string>
#include <vector>

namespace test {

/// Records the names of the entries that the plug-in calls, in order, for as long as it exists.
/// To see an entry's arguments too, wrap it with devhost::EntryTable::replace().
class CallLog
{
public:
    explicit CallLog(devhost::EntryTable& table);
    ~CallLog();
    Q_DISABLE_COPY_MOVE(CallLog)

    /// The calls so far whose names begin with \p prefix.
    std::vector<std::string> calls(const std::string& prefix = "Host") const;

private:
    devhost::EntryTable& m_table;
    mutable std::mutex m_mutex;
    std::vector<const char*> m_names;
};

} // namespace test
