#include "toolkit/i18n/translator.h"

#include "toolkit/config/config.h"
#include "toolkit/config/encrypter.h"
#include "toolkit/config/path.h"
#include "toolkit/i18n/form_translation.h"
#include "toolkit/i18n/language_file.h"
#include "toolkit/i18n/ts_loader.h"

#include <algorithm>

namespace VUVUre {
namespace {

std::wstring currentStringsFile(const std::wstring& prefix)
{
    return GetStringsFilePath(prefix, false);
}

std::wstring defaultStringsFile(const std::wstring& prefix)
{
    return GetStringsFilePath(prefix, true);
}

/// Translation files know a form by the name it had before it was enciphered.
std::wstring formNameOf(const std::wstring& path)
{
    std::wstring name = zqcpp17::path(path).filename();
    name.resize(name.size() - std::min(name.size(), Encrypter::kExtension.size()));
    return name;
}

} // namespace

Translator* Translator::GetInstance()
{
    static Translator instance;
    return &instance;
}

void Translator::LoadStrings(const std::wstring& prefix)
{
    for (const std::wstring& section : {prefix, std::wstring()}) {
        m_currentStrings.LoadStringTable(currentStringsFile(section));
        m_defaultStrings.LoadStringTable(defaultStringsFile(section));
    }
    loadFormTranslations(prefix);
}

void Translator::AppendStrings(const std::wstring& prefix, const std::wstring& other)
{
    m_currentStrings.AppendStringTable(currentStringsFile(prefix), currentStringsFile(other));
    m_defaultStrings.AppendStringTable(defaultStringsFile(prefix), defaultStringsFile(other));
    loadFormTranslations(other);
}

void Translator::ResetStringsTable()
{
    *this = Translator();
}

std::wstring Translator::GetText(const std::wstring& prefix, const std::wstring& id, const std::wstring&) const
{
    return m_currentStrings.GetText(currentStringsFile(prefix), id).value_or(L"");
}

std::wstring Translator::GetDefaultText(const std::wstring& prefix, const std::wstring& id) const
{
    return m_defaultStrings.GetText(defaultStringsFile(prefix), id).value_or(L"");
}

std::wstring Translator::TranslateUIFile(const std::wstring& path) const
{
    const TSTranslationUnit::Lines* translations = m_formTranslations.linesOf(formNameOf(path));
    return translations ? translateForm(Encrypter::ReadAndDecryptFile(path), *translations) : std::wstring();
}

std::wstring Translator::ReadTranslationFile(const std::wstring& path) const
{
    return readLanguageFile(path);
}

void Translator::loadFormTranslations(const std::wstring& prefix)
{
    // Forms are written in the default language.
    if (GetCurrentLanguage() == GetDefaultLanguage())
        return;

    const std::wstring path = GetTranslationFilePath(prefix);
    if (!m_loadedTranslationFiles.insert(path).second)
        return;
    if (const auto unit = QtTSLoader::LoadTranslationUnit(path))
        m_formTranslations.AppendTsTranslationUnit(*unit);
}

} // namespace VUVUre
