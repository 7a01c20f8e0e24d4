#include "sdk/entry.h"

#include "sdk/entry_names.h"

#include <mutex>
#include <set>

const sdk::CoreManager* _gpCoreHFTMgr = nullptr;
void* _gPID = nullptr;

namespace sdk {
namespace {

void reportMissing(Category category, int selector)
{
    static std::mutex mutex;
    static std::set<std::pair<Category, int>> reported;

    const std::lock_guard lock(mutex);
    if (reported.emplace(category, selector).second)
        qWarning("The host has no %s (%d/%d)", entryName(category, selector), static_cast<int>(category), selector);
}

} // namespace

RawFunction findEntry(Category category, int selector)
{
    const RawFunction function =
        _gpCoreHFTMgr ? _gpCoreHFTMgr->findEntry(static_cast<int>(category), selector, _gPID) : nullptr;
    if (!function)
        reportMissing(category, selector);
    return function;
}

} // namespace sdk
