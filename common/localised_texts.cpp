#include "common/localised_texts.h"

#include "sdk/entries/app.h"
#include "sdk/strings.h"
#include "toolkit/config/config.h"
#include "toolkit/i18n/tr_string.h"
#include "toolkit/i18n/translator.h"

namespace {

/// Names both the section of the assistant's texts and the folder of its forms and images.
constexpr wchar_t kAssistant[] = L"AiAssistant";

} // namespace

void CAiAsstAui::InitAui()
{
    VUVUre::SetWorkingDirPath(sdk::wideResult(HostAppGetAppFolder) + L"Resources/");
    VUVUre::SetCurrentLanguage(sdk::wideResult(HostLocaleGetLanguage), /*enciphered=*/true);
    VUVUre::Translator::GetInstance()->LoadStrings(kAssistant);
    VUVUre::Translator::GetInstance()->LoadStrings(Common::kSharedSection);
}

std::wstring CAiAsstAui::GetXmlString(const std::wstring& id)
{
    return Common::GetRCString(kAssistant, id);
}

std::wstring CAiAsstAui::GetUiFilePath(const std::wstring& name)
{
    return VUVUre::GetUiDirPath(kAssistant) + name;
}

std::wstring CAiAsstAui::GetImgFilePath(const std::wstring& name)
{
    return VUVUre::GetImageDirPath(kAssistant) + name;
}

std::wstring Common::GetRCString(const std::wstring& section, const std::wstring& id)
{
    return VUVUre::TrString(section, id, {});
}
