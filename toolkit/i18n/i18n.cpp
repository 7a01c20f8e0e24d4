#include "toolkit/i18n/i18n.h"

#include <locale>
#include <stdexcept>
#include <string_view>

namespace {

std::string environmentLocaleName()
{
    try {
        return std::locale("").name();
    } catch (const std::runtime_error&) {
        return {}; // The environment names a locale that is not installed.
    }
}

/// A locale whose categories differ is named by a list: "LC_CTYPE=...;LC_MESSAGES=...;...".
std::string messagesLocaleOf(const std::string& name)
{
    constexpr std::string_view kCategory = "LC_MESSAGES=";
    const std::size_t found = name.find(kCategory);
    if (found == std::string::npos)
        return name.find('=') == std::string::npos ? name : std::string();

    const std::size_t start = found + kCategory.size();
    return name.substr(start, name.find(';', start) - start);
}

bool namesALanguage(const std::wstring& language)
{
    // "*" is what std::locale calls a locale without a name.
    return !language.empty() && language != L"C" && language != L"POSIX" && language != L"*";
}

} // namespace

I18N* I18N::GetInstance()
{
    static I18N instance(environmentLocaleName());
    return &instance;
}

I18N::I18N(const std::string& systemLocaleName)
{
    const std::string name = messagesLocaleOf(systemLocaleName);
    SetLocale({name.begin(), name.end()});
    if (!namesALanguage(m_language))
        SetLocale(kDefaultLanguage);
}

bool I18N::ChangeLanguage(const std::wstring& language, const std::wstring& encoding)
{
    return SetLocale(language + L'.' + encoding);
}

bool I18N::SetLocale(const std::wstring& name)
{
    m_localeName = name;
    Update();
    return true;
}

void I18N::Update()
{
    m_language = m_localeName.substr(0, m_localeName.find(L'.'));
}
