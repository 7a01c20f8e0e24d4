/*
 * Checks the skin manager, which keeps a mode, an optional base and one colour for each numbered
 * slot. Colours are assigned by key, and a key may fill many slots, so the helpers assign a marker
 * colour and list the slots that hold it. The other tests follow the mode, the flags and the
 * colours through loading, initialising again, copying and the notice to an owner.
 */
#include "tests/toolkit/support/form.h"
#include "toolkit/controls/buttons/check_box.h"
#include "toolkit/core/base_impl_qt.h"
#include "toolkit/core/skin_manager.h"

#include <gmock/gmock.h>

#include <vector>

namespace VUVUre {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr unsigned kRed = 0xFFFF0000;
constexpr unsigned kBlue = 0xFF0000FF;

std::vector<std::size_t> slotsHolding(const SkinManager& skin, unsigned color)
{
    std::vector<std::size_t> found;
    for (std::size_t slot = 0; slot < SkinManager::kSlotCount; ++slot) {
        if (skin.colors()[slot] == color)
            found.push_back(slot);
    }
    return found;
}

// Starts from a new manager each time, so that slots filled for one key can't show up in the
// result for another.
std::vector<std::size_t> slotsOf(SkinMap map, const std::wstring& key)
{
    SkinManager skin(SkinMode::Default);
    skin.AssignColor(map, key, kRed);
    return slotsHolding(skin, kRed);
}

TEST(Skin, RefusesCustomAndUnknownModesAndHighContrastFollowsTheSystem)
{
    for (const SkinMode mode : {SkinMode::HighContrastDark, SkinMode::Custom, SkinMode{9}, SkinMode{-1}})
        EXPECT_EQ(SkinManager(mode).mode(), SkinMode::Default);

    SkinManager skin(SkinMode::Dark);
    // A refused load keeps the mode but still takes over the load flag passed as true.
    EXPECT_FALSE(skin.LoadSkin(SkinMode::Custom, true, false));
    EXPECT_EQ(skin.mode(), SkinMode::Dark);
    EXPECT_TRUE(skin.loadFlag());

    // This reports success although the mode becomes Default; the mode turns to HighContrastDark
    // only with the call below.
    EXPECT_TRUE(skin.SetSkinMode(SkinMode::HighContrastDark));
    EXPECT_EQ(skin.mode(), SkinMode::Default);
    EXPECT_FALSE(skin.loadFlag());

    skin.LoadHCMDarkSkin(false);
    EXPECT_EQ(skin.mode(), SkinMode::HighContrastDark);
}

TEST(Skin, KeyFillsTheSlotsOfTheChosenTable)
{
    EXPECT_THAT(slotsOf(SkinMap::First, L"aCCent_Color"), ElementsAre(6, 18, 32, 43, 52, 53, 54, 60, 61, 67, 96, 98));
    // A map value without a name still finds a table, and it isn't the first one, whose list also
    // has slot 6.
    EXPECT_THAT(slotsOf(SkinMap{7}, L"Accent_color"), ElementsAre(18, 32, 43, 52, 53, 54, 60, 61, 67, 96, 98));
    EXPECT_THAT(slotsOf(SkinMap::Second, L"Hover_button_BG"), ElementsAre(29));
    EXPECT_THAT(slotsOf(SkinMap::First, L"Hover_button_BG"), IsEmpty());
    EXPECT_THAT(slotsOf(SkinMap::Second, L"White_BG"), IsEmpty());
    // Part of a key matches nothing.
    EXPECT_THAT(slotsOf(SkinMap::First, L"Accent"), IsEmpty());
    EXPECT_THAT(slotsOf(SkinMap::First, L""), IsEmpty()) << "every slot has a key";
}

TEST(Skin, ColoursAreLoadedInTheOrderOfTheirKeys)
{
    SkinManager skin(SkinMode::Xml);
    EXPECT_FALSE(skin.colorsLoaded());
    // Even an empty set of colours counts as loaded, with every slot left unset.
    skin.InitSkinColorByMap(SkinMap::First, {});
    EXPECT_TRUE(skin.colorsLoaded());
    EXPECT_THAT(skin.colors(), Each(SkinManager::kUnsetColor));

    // Both keys mean the same slots, since case is ignored. Capitals sort first, so blue is
    // assigned before red and red wins; in the order written here blue would win.
    skin.InitSkinColorByMap(SkinMap::First, {{L"Primary_text", kRed}, {L"PRIMARY_TEXT", kBlue}});
    EXPECT_THAT(slotsHolding(skin, kRed), SizeIs(25));
}

TEST(Skin, InitialisingAgainTakesEffectOnlyWithAnotherBase)
{
    SkinManager skin(SkinMode::Default);
    // A manager given itself as base reports no base.
    EXPECT_TRUE(skin.InitSkinManager(&skin, SkinMode::Xml));
    // The base is the same as before, so the call succeeds without changing anything and the mode
    // stays Xml.
    EXPECT_TRUE(skin.InitSkinManager(&skin, SkinMode::Dark));
    EXPECT_EQ(skin.mode(), SkinMode::Xml);
    EXPECT_EQ(skin.base(), nullptr);

    SkinManager base(SkinMode::Default);
    base.AssignColor(SkinMap::First, L"Link_rest", kRed);
    EXPECT_TRUE(skin.InitSkinManager(&base, SkinMode::Dark));
    EXPECT_EQ(skin.mode(), SkinMode::Dark);
    EXPECT_EQ(skin.base(), &base);
    // The red of the new base isn't copied into the manager's own slots.
    EXPECT_THAT(skin.colors(), Each(SkinManager::kUnsetColor));
}

TEST(Skin, CustomSkinIsAnIndependentCopy)
{
    SkinManager source(SkinMode::Dark);
    source.InitSkinColorByMap(SkinMap::First, {{L"Link_rest", kRed}});
    source.SetColorChangeFlag(true);

    SkinManager skin(SkinMode::Default);
    EXPECT_TRUE(skin.SetCustomSkin(source));
    // Copying a skin onto itself must keep its colours.
    EXPECT_TRUE(skin.SetCustomSkin(skin));
    EXPECT_EQ(skin.mode(), SkinMode::Custom);
    EXPECT_EQ(skin.colors(), source.colors());
    EXPECT_TRUE(skin.colorsLoaded());
    EXPECT_TRUE(skin.GetColorChangeFlag());

    // Slot 100 of the source must stay red after this change, which shows that the copy shares no
    // colours with it.
    skin.AssignColor(SkinMap::First, L"Link_rest", kBlue);
    skin.UpdateCustomColors();
    EXPECT_FALSE(skin.GetColorChangeFlag());
    EXPECT_THAT(slotsHolding(source, kRed), ElementsAre(100));
}

TEST(Skin, OwnerHearsOfAColourChangeBeforeTheFlagIsSet)
{
    // Records the flag as it stands at the moment of the notice. Clearing the flag sends none, and
    // setting it sends one that still sees false, so exactly one false is expected.
    struct Owner : BaseImplQt {
        explicit Owner(BaseGUIObject& control)
            : BaseImplQt(control)
        {}
        QWidget* GetPtr() const override { return nullptr; }
        void SetSkinManagerChangeColorFlag() override { flagsSeen.push_back(skin.GetColorChangeFlag()); }

        SkinManager skin{this, SkinMode::Default};
        std::vector<bool> flagsSeen;
    };
    const test::Placed<CheckBox> control;
    Owner owner(*control.control);

    owner.skin.SetColorChangeFlag(false);
    owner.skin.SetColorChangeFlag(true);
    EXPECT_THAT(owner.flagsSeen, ElementsAre(false));
    EXPECT_TRUE(owner.skin.GetColorChangeFlag());
}

} // namespace
} // namespace VUVUre
