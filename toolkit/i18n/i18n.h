#pragma once

#include <string>

/// The language of the process: that of the environment's locale at first, then the one chosen last.
class I18N
{
public:
    static constexpr wchar_t kDefaultLanguage[] = L"en-US";

    static I18N* GetInstance();

    /// Starts from a locale name as std::locale gives it. One that names no language gives the default language.
    explicit I18N(const std::string& systemLocaleName);

    /// These two change only this object, not the locale of the process, and always answer true.
    bool ChangeLanguage(const std::wstring& language, const std::wstring& encoding);
    bool SetLocale(const std::wstring& name);

    /// Derives the language from the locale name again.
    void Update();

    /// Such as "de_DE.UTF-8".
    const std::wstring& localeName() const { return m_localeName; }
    /// The locale name without its encoding.
    const std::wstring& language() const { return m_language; }

private:
    std::wstring m_localeName;
    std::wstring m_language;
};
