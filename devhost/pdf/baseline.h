#pragma once

#include "devhost/pdf/native.h"

namespace devhost::pdf {

/// Has MuPDF find the structured text of every page in its own usual way, and does nothing with it: what the
/// benchmarks measure the plug-in against. False on failure.
bool extractBareText(const Document& document);

} // namespace devhost::pdf
