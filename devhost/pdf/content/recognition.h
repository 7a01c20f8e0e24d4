#pragma once

#include "devhost/layout/recognizer.h"
#include "devhost/pdf/content/objects.h"

namespace devhost::pdf {

/// Finds paragraphs, headings by their size, flat lists by their markers, and a figure for each image, in the order
/// in which the page draws them. It finds no tables, captions, sections, nested lists or drawn figures: their text
/// comes as paragraphs. \p pageMatrix maps page space to the page as it is shown. A pause ends it without a result.
std::optional<LayoutNode> recognise(PageObjects& objects, Matrix pageMatrix, const PauseTest& needsToPause);

} // namespace devhost::pdf
