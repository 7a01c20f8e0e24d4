#pragma once

#include "devhost/pdf/native.h"

#include <QString>

#include <string_view>

namespace devhost::pdf {

/// A fact about the document as a user would be shown it: "title", "pageSize", "created" and so on.
/// Dates are in ISO 8601. Empty for what the document does not say, and for an unknown key.
QString documentProperty(Document& document, std::string_view key);

} // namespace devhost::pdf
