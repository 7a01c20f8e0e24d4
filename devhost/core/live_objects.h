#pragma once

/// \file
/// Counts the host's objects, so that a test can tell that the plug-in gave back all that it made.

#include <atomic>
#include <map>
#include <string>
#include <typeinfo>

namespace devhost {

/// How many objects of each counted type exist now. Types without any are left out.
std::map<std::string, long> liveObjects();

std::atomic<long>& liveObjectCounter(const std::type_info& type);

/// Derive \p T from this to have it counted.
template<typename T>
class Counted
{
protected:
    Counted() { add(1); }
    Counted(const Counted&) { add(1); }
    Counted& operator=(const Counted&) = default;
    ~Counted() { add(-1); }

private:
    static void add(long change)
    {
        static std::atomic<long>& counter = liveObjectCounter(typeid(T));
        counter.fetch_add(change, std::memory_order_relaxed);
    }
};

/// For binding the entries that only make, or only destroy, an object. The plug-in owns it in between.
template<typename T>
T* create()
{
    return new T;
}

template<typename T>
void destroy(T* object)
{
    delete object;
}

} // namespace devhost
