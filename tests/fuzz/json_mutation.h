#pragma once

#include <json/value.h>

#include <random>

namespace fuzz {

/// Changes one place in \p value: a member goes, an element is repeated, or a value gives way to an awkward one.
/// Changing bytes would seldom get past the parser.
void mutateJson(Json::Value& value, std::mt19937& random);

} // namespace fuzz
