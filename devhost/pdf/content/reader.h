#pragma once

#include "devhost/pdf/content/objects.h"
#include "devhost/pdf/native.h"

namespace devhost::pdf {

/// Runs the page's contents and lists what they draw; of a damaged page, what could be read. Text and images keep
/// their order, but a path may be listed ahead of text that was drawn before it.
PageObjects readObjects(const Page& page);

} // namespace devhost::pdf
