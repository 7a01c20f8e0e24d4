/*
 * Checks how a set of font changes is merged into a QFont, and what the list of system fonts
 * contains. The list test needs the DejaVu Sans and DejaVu Serif fonts installed.
 */
#include "tests/support/qt.h"
#include "toolkit/core/fonts.h"

#include <algorithm>

using namespace VUVUre;

TEST(Fonts, MergingChangesOnlyTheFieldsThatAreSet)
{
    QFont font("Serif", 9, QFont::Bold, true);
    FontData changes;
    changes.pointSize = 10.5;
    // Zero counts as set and switches italic off, whereas the untouched family and bold fields
    // keep the font's values. The 2 below reads back as 1.
    changes.italic = 0;
    changes.underline = 2;

    const FontData merged = requestedFontData(mergedFont(font, changes));

    EXPECT_EQ(std::tie(merged.family, merged.pointSize, merged.bold, merged.italic, merged.underline),
              std::make_tuple(L"Serif", 10.5, 1, 0, 1));
}

TEST(Fonts, SystemListIsSortedAndMarksOrOmitsSymbolFonts)
{
    using testing::AllOf, testing::Contains, testing::Each, testing::Field;
    const auto family = [](const wchar_t* name) { return Field(&FontData::family, name); };
    // The call must add to the caller's entries and sort them in with its own, not replace them.
    std::vector<FontData> all = {FontData{L"~ given by the caller"}};
    std::vector<FontData> textFonts;

    ASSERT_TRUE(VUVUreUtils::GetSystemFonts(all, false));
    ASSERT_TRUE(VUVUreUtils::GetSystemFonts(textFonts, true));

    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), compareFontData));
    EXPECT_THAT(all, Contains(family(L"~ given by the caller")));
    EXPECT_THAT(all, Contains(AllOf(family(L"DejaVu Sans"), Field(&FontData::symbolFont, 1))));
    EXPECT_THAT(textFonts, AllOf(Contains(family(L"DejaVu Serif")), Each(Field(&FontData::symbolFont, 0))));
}
