#pragma once

#include "toolkit/i18n/translation_unit.h"

#include <string>

namespace VUVUre {

/// The form with each translated string element, and whatever shares a line with it, replaced by the translation.
/// The first translation whose line starts no such element ends the work. The result has no line breaks.
std::wstring translateForm(const std::wstring& form, const TSTranslationUnit::Lines& translations);

} // namespace VUVUre
