#include "sdk/entry_names.h"

#include "sdk/entry_list.h"

namespace sdk {
namespace {

constexpr int key(Category category, int selector)
{
    return static_cast<int>(category) << 16 | selector;
}

} // namespace

const char* entryName(Category category, int selector)
{
    // A "duplicate case value" here means that two entries were declared with the same numbers.
    switch (key(category, selector)) {
#define SDK_NAME_CASE(entry)                                                                                           \
    case key(decltype(entry)::category, decltype(entry)::selector):                                                    \
        return #entry;
        SDK_FOR_EACH_ENTRY(SDK_NAME_CASE)
#undef SDK_NAME_CASE
    default:
        return "undeclared entry";
    }
}

} // namespace sdk
