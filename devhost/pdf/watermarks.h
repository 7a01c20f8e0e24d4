#pragma once

#include "devhost/pdf/native.h"

namespace devhost::pdf {

/// Takes out of the pages' contents what is marked there as a watermark artifact. False when a page could not be read.
bool removeWatermarks(Document& document);

} // namespace devhost::pdf
