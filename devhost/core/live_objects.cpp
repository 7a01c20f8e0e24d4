#include "devhost/core/live_objects.h"

#include <mutex>

namespace devhost {
namespace {

std::mutex countersMutex;

std::map<std::string, std::atomic<long>>& counters()
{
    static std::map<std::string, std::atomic<long>> byType;
    return byType;
}

} // namespace

std::map<std::string, long> liveObjects()
{
    const std::lock_guard lock(countersMutex);
    std::map<std::string, long> live;
    for (const auto& [type, counter] : counters()) {
        if (const long count = counter.load())
            live[type] = count;
    }
    return live;
}

std::atomic<long>& liveObjectCounter(const std::type_info& type)
{
    const std::lock_guard lock(countersMutex);
    return counters()[type.name()];
}

} // namespace devhost
