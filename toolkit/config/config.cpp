#include "toolkit/config/config.h"

#include "toolkit/config/config_p.h"
#include "toolkit/config/encrypter.h"
#include "toolkit/config/path.h"
#include "toolkit/core/strings.h"
#include "toolkit/i18n/i18n.h"
#include "toolkit/i18n/translator.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QLocale>

#include <algorithm>
#include <iterator>
#include <string_view>

// Documented with QKeySequence, but declared in no header.
Q_GUI_EXPORT void qt_set_sequence_auto_mnemonic(bool enabled);

namespace VUVUre {
namespace {

constexpr int kDefaultFontHeight = 90;
constexpr wchar_t kDefaultFontFace[] = L"Tahoma";

constexpr std::wstring_view kDecimalCommaLanguages[] = {L"da-DK", L"de-DE", L"es-419", L"fi-FI", L"fr-FR", L"it-IT",
                                                        L"nb-NO", L"nl-NL", L"pl-PL",  L"pt-BR", L"ru-RU", L"sv-SE"};

std::unique_ptr<VUVUreConfig> config;

VUVUreConfig& settings()
{
    if (!config)
        config = std::make_unique<VUVUreConfig>();
    return *config;
}

QLocale localeOf(const std::wstring& language)
{
    if (language == L"es-419" || language == L"es-MX")
        return QLocale(QLocale::Spanish, QLocale::AnyCountry);
    return QLocale(toQString(language));
}

char decimalCharOf(std::wstring_view language)
{
    const auto end = std::end(kDecimalCommaLanguages);
    return std::find(std::begin(kDecimalCommaLanguages), end, language) != end ? ',' : '.';
}

/// The language as it is spelt in the names of folders and files.
std::wstring languageInPaths(bool useDefaultLanguage)
{
    std::wstring language = useDefaultLanguage ? GetDefaultLanguage() : GetCurrentLanguage();
    if (const auto underscore = language.find(L'_'); underscore != std::wstring::npos)
        language[underscore] = L'-';
    return language;
}

std::wstring languageFilePath(const std::wstring& prefix, const std::wstring& name, bool useDefaultLanguage)
{
    std::wstring path = GetTranslationDirPath(useDefaultLanguage) + (prefix.empty() ? name : prefix + L'_' + name);
    if (ExpectsEncryptedLanguageFiles())
        path += Encrypter::kExtension;
    return path;
}

std::wstring resourceDirPath(const std::wstring& subFolder)
{
    return settings().workingDir + L"auiresources/" + (subFolder.empty() ? subFolder : subFolder + L'/');
}

void setRadius(int VUVUreConfig::*setting, int radius)
{
    if (radius >= 0)
        settings().*setting = radius;
}

} // namespace

VUVUreConfig::VUVUreConfig()
    : language(I18N::GetInstance()->language())
    , font(std::make_shared<logFont>())
{
    RegisterVUVUreControls();

    const zqcpp17::path applicationDir(toWString(QCoreApplication::applicationDirPath()));
    workingDir = applicationDir.text() + applicationDir.separator();

    QLocale::setDefault(localeOf(I18N::kDefaultLanguage));
    qt_set_sequence_auto_mnemonic(true);

    font->height = kDefaultFontHeight;
    font->faceName = kDefaultFontFace;
}

void SetCurrentLanguage(const std::wstring& language, bool enciphered)
{
    VUVUreConfig& current = settings();
    if (language == current.language)
        return;

    current.language = language;
    QLocale::setDefault(localeOf(language));
    current.decimalChar = decimalCharOf(language);
    current.encipheredLanguageFiles = enciphered;
    I18N::GetInstance()->ChangeLanguage(language, L"UTF-8");
    Translator::GetInstance()->ResetStringsTable();
}

std::wstring GetDefaultLanguage()
{
    settings(); // Like every other accessor, this counts as the first use.
    return I18N::kDefaultLanguage;
}

std::wstring GetCurrentLanguage()
{
    return settings().language;
}

bool ExpectsEncryptedLanguageFiles()
{
    return settings().encipheredLanguageFiles;
}

void SetWorkingDirPath(const std::wstring& path)
{
    settings().workingDir = path;
}

std::wstring GetWorkingDirPath()
{
    return settings().workingDir;
}

std::wstring GetTranslationDirPath(bool useDefaultLanguage)
{
    return settings().workingDir + L"lang/" + languageInPaths(useDefaultLanguage) + L'/';
}

std::wstring GetTranslationFilePath(const std::wstring& prefix)
{
    return languageFilePath(prefix, languageInPaths(false) + L".ts", false);
}

std::wstring GetStringsFilePath(const std::wstring& prefix, bool useDefaultLanguage)
{
    return languageFilePath(prefix, L"strings_" + languageInPaths(useDefaultLanguage) + L".xml", useDefaultLanguage);
}

std::wstring GetUiDirPath(const std::wstring& subFolder)
{
    return resourceDirPath(subFolder) + L"ui/";
}

std::wstring GetImageDirPath(const std::wstring& subFolder)
{
    return resourceDirPath(subFolder) + L"img/";
}

void SetForcedDecimalChar(char separator)
{
    settings().decimalChar = separator;
}

char GetDecimalChar()
{
    return settings().decimalChar;
}

void SetLayoutRTL(bool rightToLeft)
{
    settings().rightToLeft = rightToLeft;
}

bool GetLayoutRTL()
{
    return settings().rightToLeft;
}

SkinManager* GetGlobalSkinManager()
{
    return &settings().globalSkin;
}

SkinMode GetGlobalSkinMode()
{
    return settings().globalSkin.mode();
}

bool SetGlobalSkinMode(SkinMode mode)
{
    return settings().globalSkin.LoadSkin(mode, true, false);
}

bool SetGlobalCustomSkin(const SkinManager& skin)
{
    return settings().globalSkin.SetCustomSkin(skin);
}

SkinManager* GetXMLSkinManager()
{
    return &settings().xmlSkin;
}

void InitSkinColorByMap(SkinMap map, const std::map<std::wstring, unsigned>& colors)
{
    settings().xmlSkin.InitSkinColorByMap(map, colors);
}

std::shared_ptr<logFont> GetFontInfo()
{
    return settings().font;
}

void SetComboboxRadius(int radius)
{
    setRadius(&VUVUreConfig::comboBoxRadius, radius);
}

int GetComboboxRadius()
{
    return settings().comboBoxRadius;
}

void SetCheckboxRadius(int radius)
{
    setRadius(&VUVUreConfig::checkBoxRadius, radius);
}

int GetCheckboxRadius()
{
    return settings().checkBoxRadius;
}

void SetEditRadius(int radius)
{
    setRadius(&VUVUreConfig::editRadius, radius);
}

int GetEditRadius()
{
    return settings().editRadius;
}

void SetContextMenuRadius(int radius)
{
    setRadius(&VUVUreConfig::contextMenuRadius, radius);
}

int GetContextMenuRadius()
{
    return settings().contextMenuRadius;
}

} // namespace VUVUre
