#pragma once

#include "toolkit/core/xml_fwd.h"
#include "toolkit/i18n/optional.h"
#include "toolkit/i18n/translation_unit.h"

#include <string>

/// Reads Qt Linguist files. Their locations must be absolute (`lupdate -locations absolute`).
class QtTSLoader
{
public:
    /// Nothing when the file is missing, damaged or not in the current language, or has a line that is no number.
    static zqcpp17::optional<TSTranslationUnit> LoadTranslationUnit(const std::wstring& path);
    static zqcpp17::optional<TSTranslationUnit> ParseDoc(const rapidxml::xml_document<char>& doc);
};
