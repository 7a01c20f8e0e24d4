#pragma once

#include "sdk/category.h"

namespace sdk {

/// The name of the entry declared with these numbers, for diagnostics.
const char* entryName(Category category, int selector);

} // namespace sdk
