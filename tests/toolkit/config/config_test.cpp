#include "tests/support/own_process.h"
#include "tests/support/qt.h"
#include "tests/toolkit/support/toolkit_state.h"
#include "toolkit/config/config.h"
#include "toolkit/i18n/i18n.h"

#include <QKeySequence>
#include <QLocale>

#include <gmock/gmock.h>

namespace VUVUre {
namespace {

TEST(Config, FirstUseSetsUpQtAndTheDefaults)
{
    if (!test::isInOwnProcess())
        return;

    QLocale::setDefault(QLocale(QLocale::German));
    I18N::GetInstance()->ChangeLanguage(L"fr_FR", L"UTF-8");

    EXPECT_EQ(GetGlobalSkinManager()->mode(), SkinMode::Default);

    EXPECT_EQ(QLocale().name(), "en_US");
    EXPECT_FALSE(QKeySequence::mnemonic("&Open").isEmpty());
    EXPECT_EQ(GetCurrentLanguage(), L"fr_FR");
    EXPECT_EQ(GetWorkingDirPath(), (QCoreApplication::applicationDirPath() + '/').toStdWString());
    EXPECT_TRUE(ExpectsEncryptedLanguageFiles());
    EXPECT_EQ(GetDecimalChar(), '.');
}

TEST(Config, LanguageDecidesLocaleAndDecimalSeparator)
{
    const test::ToolkitState state;
    const struct {
        const wchar_t* language;
        const char* locale;
        char separator;
    } cases[] = {{L"de-DE", "de_DE", ','}, {L"de_DE", "de_DE", '.'}, {L"es-419", "es_ES", ','},
                 {L"es-MX", "es_ES", '.'}, {L"ru-RU", "ru_RU", ','}, {L"zh-CN", "zh_CN", '.'},
                 {L"unheard-of", "C", '.'}};
    for (const auto& [language, locale, separator] : cases) {
        SCOPED_TRACE(testing::PrintToString(language));
        SetCurrentLanguage(language, true);
        EXPECT_EQ(GetCurrentLanguage(), language);
        EXPECT_EQ(I18N::GetInstance()->language(), language);
        EXPECT_EQ(QLocale().name(), locale);
        EXPECT_EQ(GetDecimalChar(), separator);
    }
}

TEST(Config, NamingTheCurrentLanguageChangesNothing)
{
    const test::ToolkitState state;
    SetCurrentLanguage(L"de-DE", false);
    SetForcedDecimalChar('#');

    SetCurrentLanguage(L"de-DE", true);
    EXPECT_FALSE(ExpectsEncryptedLanguageFiles());
    EXPECT_EQ(GetDecimalChar(), '#');
}

TEST(Config, PathsFollowLanguagePrefixAndEnciphering)
{
    const test::ToolkitState state;
    SetWorkingDirPath(L"/r/");
    SetCurrentLanguage(L"zh_CN", true);
    EXPECT_EQ(GetStringsFilePath(L"App", false), L"/r/lang/zh-CN/App_strings_zh-CN.xml.zq");
    EXPECT_EQ(GetStringsFilePath(L"", true), L"/r/lang/en-US/strings_en-US.xml.zq");
    EXPECT_EQ(GetTranslationFilePath(L"App"), L"/r/lang/zh-CN/App_zh-CN.ts.zq");

    SetCurrentLanguage(L"pt_BR_x", false);
    EXPECT_EQ(GetTranslationFilePath(L""), L"/r/lang/pt-BR_x/pt-BR_x.ts");

    EXPECT_EQ(GetUiDirPath(L""), L"/r/auiresources/ui/");
    EXPECT_EQ(GetImageDirPath(L"App"), L"/r/auiresources/App/img/");
}

TEST(Config, RadiiAreSeparateAndNeverNegative)
{
    const test::ToolkitState state;
    const auto radii = [] {
        return std::vector{GetComboboxRadius(), GetCheckboxRadius(), GetEditRadius(), GetContextMenuRadius()};
    };
    SetContextMenuRadius(-1);
    EXPECT_THAT(radii(), testing::ElementsAre(0, 0, 0, 10));

    SetComboboxRadius(1);
    SetCheckboxRadius(2);
    SetEditRadius(3);
    SetContextMenuRadius(0);
    EXPECT_THAT(radii(), testing::ElementsAre(1, 2, 3, 0));
}

TEST(Config, ColoursReachTheGlobalSkinOnlyAsACustomSkin)
{
    const test::ToolkitState state;
    InitSkinColorByMap(SkinMap::First, {{L"Primary_text", 0x123456}});
    EXPECT_TRUE(SetGlobalSkinMode(SkinMode::Dark));
    EXPECT_EQ(GetGlobalSkinMode(), SkinMode::Dark);
    EXPECT_EQ(GetGlobalSkinManager()->colors()[0], SkinManager::kUnsetColor);

    EXPECT_TRUE(SetGlobalCustomSkin(*GetXMLSkinManager()));
    EXPECT_EQ(GetGlobalSkinMode(), SkinMode::Custom);
    EXPECT_EQ(GetGlobalSkinManager()->colors()[0], 0x123456u);
}

} // namespace
} // namespace VUVUre
