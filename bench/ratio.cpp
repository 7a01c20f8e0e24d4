/*
 * Each Ratio adds its own address to one shared list when constructed, so it must stay where it
 * was built.
 */
#include "bench/ratio.h"

namespace bench {

Ratio::Ratio(std::string name, double limit, Work subject, Work baseline)
    : name(std::move(name))
    , limit(limit)
    , subject(std::move(subject))
    , baseline(std::move(baseline))
{
    all().push_back(this);
}

std::vector<const Ratio*>& Ratio::all()
{
    // Local to the function, so that it exists before the first Ratio at namespace scope in
    // another source registers itself.
    static std::vector<const Ratio*> ratios;
    return ratios;
}

} // namespace bench
