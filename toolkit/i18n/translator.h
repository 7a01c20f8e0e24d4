#pragma once

#include "toolkit/i18n/string_table.h"
#include "toolkit/i18n/translation_unit.h"

#include <set>
#include <string>

namespace VUVUre {

/// Keeps the loaded texts of the current and the default language, and translates forms. For the UI thread only.
/// Texts come in sections, each named by the prefix of its files; the toolkit's own have the empty prefix.
/// To look a text up, use TrString.
class Translator
{
public:
    static Translator* GetInstance();

    /// Loads the section's strings and form translations, and the toolkit's own strings. Bad files are passed over.
    void LoadStrings(const std::wstring& prefix);
    /// Adds the strings of section \a other to section \a prefix, and loads its form translations.
    void AppendStrings(const std::wstring& prefix, const std::wstring& other);
    /// Drops all that was loaded.
    void ResetStringsTable();

    /// The text in the current language, whatever \a language says; empty when there is none.
    std::wstring GetText(const std::wstring& prefix, const std::wstring& id, const std::wstring& language) const;
    /// The text in the default language; empty when there is none.
    std::wstring GetDefaultText(const std::wstring& prefix, const std::wstring& id) const;

    /// The enciphered form at \a path, translated and on a single line. Empty when it has no translations.
    std::wstring TranslateUIFile(const std::wstring& path) const;

    /// The whole text of a language file; empty when it cannot be read.
    std::wstring ReadTranslationFile(const std::wstring& path) const;

private:
    Translator() = default;

    void loadFormTranslations(const std::wstring& prefix);

    TranslationStringTable m_currentStrings;
    TranslationStringTable m_defaultStrings;
    TSTranslationUnit m_formTranslations;
    std::set<std::wstring> m_loadedTranslationFiles;
};

} // namespace VUVUre
