#pragma once

#include "sdk/records/events.h"

#include <tuple>
#include <vector>

namespace devhost {

/// The event records that the plug-in registered.
/// \code
/// events.notify(&AppEvents::OnWindowStateChanged, kWindowMinimized);
/// \endcode
class Events
{
public:
    template<typename Record>
    void add(const Record* record)
    {
        std::get<List<Record>>(m_records).push_back(record);
    }

    void clear() { m_records = {}; }

    /// Calls \p slot of every record that fills it.
    template<typename Record, typename Slot, typename... Arguments>
    void notify(Slot Record::*slot, Arguments... arguments) const
    {
        // By index, since a handler may register another record.
        const auto& records = std::get<List<Record>>(m_records);
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (const Slot handler = records[i]->*slot)
                handler(records[i]->client, arguments...);
        }
    }

private:
    template<typename Record>
    using List = std::vector<const Record*>;

    std::tuple<List<_zk_appevent_callbacks_>, List<_zk_docevent_callbacks_>, List<_zk_ppoevent_callbacks_>> m_records;
};

using AppEvents = _zk_appevent_callbacks_;
using DocumentEvents = _zk_docevent_callbacks_;
using OrganizerEvents = _zk_ppoevent_callbacks_;

} // namespace devhost
