#include "extractor/common_utils.h"
#include "tests/extractor/fixture.h"

#include <climits>
#include <cmath>

namespace test {
namespace {

using namespace aiass_extrator;
using testing::ElementsAre;

class Text : public ExtractorTest
{
protected:
    std::vector<TextData> runsOf(const std::vector<LayoutNode>& contents)
    {
        recogniseAs({node(ElementType::Paragraph, contents)});
        return extractor().ExtratorPageParagraph().at(0).texts;
    }

    /// "a", the gap, and "b".
    std::wstring acrossGap(float kerning)
    {
        const LayoutNode content = text(L"a_b");
        content.object->text.items[1] = {sdk::kKerningItem, kerning};
        return runsOf({content}).at(0).text;
    }
};

TEST_F(Text, SpaceBetweenPiecesDependsOnlyOnTheEndOfTheFirst)
{
    const wchar_t* const cases[][3] = {
        {L"abc", L"def", L"abc def"},    {L"infor-", L"mation", L"infor-mation"},
        {L"end ", L"next", L"end next"}, {L"中", L"abc", L"中abc"},
        {L"abc", L"中", L"abc 中"},      {L"한", L"글", L"한글"},
        {L"\u9FA6", L"x", L"\u9FA6 x"},
    };
    for (const auto& [first, second, joined] : cases)
        EXPECT_EQ(runsOf({text(first), text(second)}).at(0).text, joined);
}

TEST_F(Text, GapsBecomeSpacesWithinReason)
{
    const std::pair<float, std::size_t> cases[] = {{-600, 2},     {-249, 0},     {250, 1},
                                                   {1e30F, 1000}, {INFINITY, 0}, {NAN, 0}};
    for (const auto& [kerning, spaces] : cases)
        EXPECT_EQ(acrossGap(kerning), L'a' + std::wstring(spaces, L' ') + L'b') << kerning;
}

TEST_F(Text, SpaceWidthFallsBackOnTheStringWidthAndThenOnTheGlyphBox)
{
    font.spaceWidth = 0;
    EXPECT_EQ(acrossGap(-600), L"ab");
    entries().answer<HostPdfFontGetCharBBox>(sdk::IntRect{INT_MIN, 0, INT_MAX, 0});
    EXPECT_EQ(acrossGap(-600), L"ab");
    entries().answer<HostPdfFontGetCharBBox>(sdk::IntRect{100, 0, 300, 0});
    EXPECT_EQ(acrossGap(-600), L"a   b");
    entries().answer<HostPdfFontGetStringWidth>(600);
    EXPECT_EQ(acrossGap(-600), L"a b");
}

TEST_F(Text, FontDecidesWhichCodesCanBeRead)
{
    entries().answer<HostPdfFontEntry13>(false);
    EXPECT_EQ(runsOf({text(L"a\u00FE\u00FF中")}).at(0).text, L"a\u00FE");
    entries().answer<HostPdfFontEntry12>(false);
    EXPECT_TRUE(runsOf({text(L"a")}).empty());
}

TEST_F(Text, ObjectsOutOfReachStartANewRun)
{
    font.spaceWidth = 5;
    para.collectPageObjects = true;
    LayoutNode head = text(L"onetwo", Rect{0, 0, 50, 10});
    LayoutNode tail = head;
    head.itemCount = tail.itemStart = tail.itemCount = 3;
    const LayoutNode near = text(L"three", Rect{59, 0, 100, 10});
    const LayoutNode far = text(L"four", Rect{111, 0, 150, 10});

    const std::vector<TextData> runs = runsOf({head, tail, near, far});

    ASSERT_EQ(runs.size(), 2U);
    EXPECT_EQ(runs[0].text, L"one two three");
    EXPECT_THAT(runs[0].box, isBox({0, 0, 100, 10}));
    const TextData joined = CommonUtils::SummarTextDataArray(runs);
    EXPECT_EQ(joined.text, L"one two three four");
    EXPECT_THAT(joined.box, isBox({0, 0, 150, 10}));
    EXPECT_THAT(joined.pageObjects, ElementsAre(head.object, near.object, far.object));
}

TEST_F(Text, RegionLeavesCharactersOutAndMarksThePlace)
{
    _t_ZPD_PageObject* object = text(L"a_bcd").object;
    object->text.items[1] = {sdk::kKerningItem, 0};
    const Rect inside{0, 0, 10, 10};
    object->text.characterBoxes = {inside, inside, {500, 0, 510, 10}, inside};
    const Rect region{100, 0, 200, 50};
    const devhost::Matrix intoRegion{1, 0, 0, 1, 100, 0};

    EXPECT_EQ(CommonUtils::GetTextObjContent(object, region, intoRegion, 0, 5).text, L"ab\nd");
    EXPECT_EQ(CommonUtils::GetTextObjContent(object, region, intoRegion, 2, 3).text, L"b\nd") << "starting after a gap";
    EXPECT_EQ(CommonUtils::GetTextObjContent(object, region, {}, 0, 5).text, L"");
}

TEST_F(Text, BoxesTurnWithThePageAndBack)
{
    const Rect box{10, 20, 110, 70};
    const std::pair<int, Rect> cases[] = {
        {0, box}, {45, box}, {90, {20, 690, 70, 790}}, {180, {490, 730, 590, 780}}, {270, {530, 10, 580, 110}}};
    for (const auto& [degrees, expected] : cases) {
        PageInfo info;
        info.rotate = degrees;
        info.width = 600;
        info.height = 800;
        EXPECT_THAT(CommonUtils::RotateRect(info, box), isBox(expected)) << degrees;
        EXPECT_THAT(CommonUtils::toPageSpace(info, expected), isBox(box)) << degrees;
    }
}

TEST_F(Text, SearchCountsMatchesThatDoNotOverlap)
{
    EXPECT_EQ(CommonUtils::Search(L"aaaaa", L"aa"), 2);
    EXPECT_EQ(CommonUtils::Search(L"中a文", L"[\u4E00-\u9FA5]"), 2);
}

} // namespace
} // namespace test
