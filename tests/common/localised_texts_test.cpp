/*
 * Checks the interface texts: which language file they come from, where the resource paths lead,
 * and whether the English texts suit the code that formats them. The tests set the host's folder
 * and language through facts() before InitAui(), which loads the texts to match.
 */
#include "common/host_strings.h"
#include "common/localised_texts.h"
#include "common/text.h"
#include "tests/support/enciphered_files.h"
#include "tests/support/test_host.h"
#include "toolkit/config/file_filters.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

class LocalisedTexts : public test::HostTest
{
};

TEST_F(LocalisedTexts, EnglishStandsInForALanguageThatIsNotInstalled)
{
    for (const char* language : {"en-US", "fi-FI", ""}) {
        SCOPED_TRACE(language);
        facts().language = language;
        // Loads anew in each turn, so nothing from the language before may remain.
        CAiAsstAui::InitAui();

        EXPECT_EQ(CAiAsstAui::GetXmlString(L"IDS_STR_AI_DLG_TITLE"), L"AI Assistant");
        EXPECT_EQ(Common::GetRCString(L"", L"VUVUre::BBoxCancel"), L"Cancel");
        EXPECT_EQ(CAiAsstAui::GetXmlString(L"IDS_UNKNOWN"), L"");
    }
}

TEST_F(LocalisedTexts, ComeFromTheHostsFolderInTheHostsLanguage)
{
    facts().appFolder = scratchPath("编辑器");
    // The host reports its language with an underscore, whereas the folder and the file are named
    // with a hyphen.
    facts().language = "zh_CN";
    test::writeEncipheredFile(
        facts().appFolder + "/Resources/lang/zh-CN/AiAssistant_strings_zh-CN.xml.zq",
        R"(<Strings language="zh_CN"><StringTable><string id="IDS_A">助手</string></StringTable></Strings>)");
    CAiAsstAui::InitAui();

    EXPECT_EQ(CAiAsstAui::GetXmlString(L"IDS_A"), L"助手");
    const std::wstring folder = facts().appFolder.toStdWString() + L"/Resources/auiresources/AiAssistant/";
    EXPECT_EQ(CAiAsstAui::GetUiFilePath(L"a.ui.zq"), folder + L"ui/a.ui.zq");
    EXPECT_EQ(CAiAsstAui::GetImgFilePath(L"a.png"), folder + L"img/a.png");
}

TEST_F(LocalisedTexts, EnglishTextsFitTheWayTheyAreUsed)
{
    CAiAsstAui::InitAui();

    const std::wstring savePrompt = Common::GetRCString(Common::kSharedSection, L"IDS_NEEDSAVE_MSG");
    // The quotation marks belong to the text itself, so the match shows that the name went in
    // between them.
    EXPECT_THAT(Common::wstr_format(savePrompt.c_str(), L"Отчёт.pdf"), HasSubstr(L"“Отчёт.pdf” has"));
    EXPECT_THAT(Common::WideStringFormat(CAiAsstAui::GetXmlString(L"IDS_STR_TEXT_LIMIT"), L"2000"),
                HasSubstr(L" 2000 "));

    // MFC separates names and patterns with bars, while Qt joins whole entries with two
    // semicolons.
    const std::wstring filter = CAiAsstAui::GetXmlString(L"IDS_OPEN_ALL_FILES");
    EXPECT_TRUE(VUVUre::IsMFCfilterFormat(filter));
    EXPECT_EQ(VUVUre::HelperConvertFilterMFCToQT(filter), L"PDF files (*.pdf);;All files (*.*)");
}

} // namespace
