#pragma once

#include "devhost/pdf/native.h"

namespace devhost::pdf {

/// Whether the document asks to be shown with its pages side by side.
bool wantsTwoColumns(const Document& document);

} // namespace devhost::pdf
