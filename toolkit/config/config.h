#pragma once

/// \file
/// The toolkit's process-wide settings, for the UI thread only. The first use of any of them also registers the
/// controls with the factory, makes "en-US" Qt's default locale and turns keyboard mnemonics on.
///
/// \code
/// SetWorkingDirPath(L"/opt/editor/Resources/");
/// SetCurrentLanguage(L"de-DE", true);
/// Translator::GetInstance()->LoadStrings(L"Settings");
/// \endcode

#include "toolkit/config/log_font.h"
#include "toolkit/core/skin_manager.h"

#include <map>
#include <memory>
#include <string>

namespace VUVUre {

/// The folder that holds the resources, with its trailing separator. At first it is the application's folder.
void SetWorkingDirPath(const std::wstring& path);
std::wstring GetWorkingDirPath();

/// Switches Qt's default locale and the decimal separator, and drops all loaded texts: load them again afterwards.
/// Naming the current language changes nothing at all, not even whether its files are expected to be enciphered.
void SetCurrentLanguage(const std::wstring& language, bool enciphered);
std::wstring GetCurrentLanguage();
/// The language whose texts stand in for missing ones: "en-US".
std::wstring GetDefaultLanguage();
bool ExpectsEncryptedLanguageFiles();

/// The working folder's "lang/zh-CN/", for the language "zh-CN" or "zh_CN".
std::wstring GetTranslationDirPath(bool useDefaultLanguage);
/// The language folder's "Prefix_zh-CN.ts", with ".zq" after it while language files are enciphered.
std::wstring GetTranslationFilePath(const std::wstring& prefix);
/// The language folder's "Prefix_strings_zh-CN.xml", with ".zq" after it while language files are enciphered.
std::wstring GetStringsFilePath(const std::wstring& prefix, bool useDefaultLanguage);
/// The working folder's "auiresources/SubFolder/ui/". The sub-folder may be empty.
std::wstring GetUiDirPath(const std::wstring& subFolder);
/// The working folder's "auiresources/SubFolder/img/". The sub-folder may be empty.
std::wstring GetImageDirPath(const std::wstring& subFolder);

/// Overrides the language's decimal separator until the language changes.
void SetForcedDecimalChar(char separator);
char GetDecimalChar();

void SetLayoutRTL(bool rightToLeft);
bool GetLayoutRTL();

/// The skin that all controls share.
SkinManager* GetGlobalSkinManager();
SkinMode GetGlobalSkinMode();
bool SetGlobalSkinMode(SkinMode mode);
bool SetGlobalCustomSkin(const SkinManager& skin);

/// The skin that InitSkinColorByMap fills.
SkinManager* GetXMLSkinManager();
void InitSkinColorByMap(SkinMap map, const std::map<std::wstring, unsigned>& colors);

/// The default font itself, not a copy: a change to it is seen by everyone.
std::shared_ptr<logFont> GetFontInfo();

/// Corner radii in pixels. The setters ignore a negative radius.
void SetComboboxRadius(int radius);
int GetComboboxRadius();
void SetCheckboxRadius(int radius);
int GetCheckboxRadius();
void SetEditRadius(int radius);
int GetEditRadius();
void SetContextMenuRadius(int radius);
int GetContextMenuRadius();

} // namespace VUVUre
