#pragma once

#include "extractor/records.h"

#include <string>
#include <vector>

/// Every run of text of the elements, in order and separated by single spaces, as UTF-8.
std::string TextElementArray2Text(const std::vector<aiass_extrator::TextElement>& elements);
