#include "common/button_colors.h"
#include "devhost/ui/skin.h"
#include "sdk/entries/skin.h"
#include "tests/support/test_host.h"
#include "toolkit/controls/buttons/button.h"

#include <QWidget>

namespace Common {
namespace {

using ButtonColorsTest = test::HostTest;

TEST_F(ButtonColorsTest, BuiltInColourFollowsSkinEditionAndKind)
{
    const struct {
        bool dark, editing, accent;
        VUVUre::RGBColor color;
    } cases[] = {
        {false, true, false, 0xFF982E91}, {false, false, false, 0xFFF58220}, {true, false, false, 0xFF999999},
        {false, true, true, 0xD8982E91},  {true, true, true, 0xFF9E42CE},    {true, false, true, 0xFFBF6A27},
    };
    for (const auto& row : cases) {
        facts().darkSkin = row.dark;
        facts().editingEdition = row.editing;
        EXPECT_EQ(GetButtonColor(ColorType::HoverBorder, row.accent), row.color);
    }
    for (const int unknown : {11, -1}) {
        EXPECT_EQ(GetButtonColor(static_cast<ColorType>(unknown), true), 0xFF000000);
        EXPECT_EQ(GetSkinButtonColor(static_cast<ColorType>(unknown), true), 0xFF000000);
    }
}

TEST_F(ButtonColorsTest, SkinColourIsOpaqueAndOfTheActiveTheme)
{
    for (const bool dark : {false, true}) {
        facts().darkSkin = dark;
        EXPECT_EQ(GetSkinButtonColor(ColorType::Border, false), devhost::skinColor("Button_border", dark).rgb());
    }

    entries().bind<HostSkinColorGetForTheme>([](QRgb* out, const char*, sdk::Theme) { *out = 0x10123456; });
    EXPECT_EQ(GetSkinButtonColor(ColorType::Border, false), 0xFF123456);
}

TEST_F(ButtonColorsTest, ButtonIsPaintedFromEitherPalette)
{
    QWidget window;
    VUVUre::Button button;
    button.Create(&window);
    QWidget* widget = button.GetPlatformWindow();
    widget->resize(80, 30);
    const auto face = [widget] { return widget->grab().toImage().pixelColor(40, 15); };

    InitButtonColor(&button, 6, true);
    EXPECT_EQ(button.GetRoundedButtonCornerRadius(), 6);
    EXPECT_EQ(face(), devhost::skinColor("Accent_color", false));
    button.Enable(false, false);
    EXPECT_EQ(face(), devhost::skinColor("Disable_accent_color", false));

    SetButtonColor(&button, false);
    EXPECT_EQ(face(), QColor(0xEDEDED));
}

} // namespace
} // namespace Common
