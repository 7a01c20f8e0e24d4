#include "toolkit/config/file_filters.h"

#include <gmock/gmock.h>

#include <utility>

namespace VUVUre {
namespace {

TEST(FileFilters, MfcFormIsKnownByItsPatterns)
{
    for (const wchar_t* filter : {L"a|*.b", L"a| *.b", L"|a||*.b|unpaired"})
        EXPECT_TRUE(IsMFCfilterFormat(filter)) << filter;
    for (const wchar_t* filter : {L"", L"*.b", L"a||", L"a|b", L"a|*.b|c|*", L"Text*.txt|Images*.png"})
        EXPECT_FALSE(IsMFCfilterFormat(filter)) << filter;
}

TEST(FileFilters, MfcFormBecomesQtForm)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Text files (*.txt)|*.txt|All files (*.*)|*.*||", L"Text files (*.txt);;All files (*.*)"},
        {L"Images|*.png; *.jpg", L"Images (*.png *.jpg)"},
        {L"Docs (*.doc;*.docx)|*.doc;*.docx", L"Docs (*.doc *.docx)"},
        {L"Docs *.doc|*.doc", L"Docs (*.doc)"},
        {L"Report (old) (final)|*.doc", L"Report (old) (*.doc)"},
        {L"Notes (*.txt)|*.txt|Notes", L"Notes (*.txt)"},
        {L"Notes", L""},
    };
    for (const auto& [mfc, qt] : cases)
        EXPECT_EQ(HelperConvertFilterMFCToQT(mfc), qt);
}

TEST(FileFilters, DefaultFormBecomesEitherOtherForm)
{
    const std::wstring filter = L"R&D files *.txt&*.text|Plain words|Images*.png";
    EXPECT_EQ(HelperConvertFilterDefaultToQT(filter), L"R&D files  (*.txt *.text);;Images (*.png)");
    EXPECT_EQ(HelperConvertFilterDefaultToMFC(filter), L"R&D files  (*.txt;*.text)|*.txt;*.text|Images (*.png)|*.png|");
    EXPECT_EQ(HelperConvertFilterDefaultToQT(L""), L"");
}

TEST(FileFilters, SplittingDropsEmptyPiecesAndTrimmingTakesBothEnds)
{
    EXPECT_THAT(WStringSplit(L"|a||b|", L'|'), testing::ElementsAre(L"a", L"b"));
    EXPECT_EQ(TailString(L" .a b. ", L". "), L"a b");
    EXPECT_EQ(TrimString(L"..", L"."), L"");
    EXPECT_EQ(TrimString(L" a ", L""), L" a ");
}

} // namespace
} // namespace VUVUre
