#pragma once

#include <optional>

namespace zqcpp17 {

/// What the toolkit's look-ups answer with.
using std::optional;

} // namespace zqcpp17
