#include "common/button_colors.h"

#include "common/environment.h"
#include "sdk/entries/app.h"
#include "sdk/entries/skin.h"
#include "toolkit/controls/buttons/button.h"

#include <iterator>

using VUVUre::Button;
using VUVUre::RGBColor;

namespace Common {
namespace {

constexpr RGBColor kOpaqueBlack = 0xFF000000;

/// A colour in the editing edition, and in the other where that has its own.
struct EditionColor {
    RGBColor editing;
    RGBColor other = editing;
};

struct BuiltInColors {
    EditionColor plainLight;
    EditionColor plainDark;
    EditionColor accentLight;
    EditionColor accentDark;
};

constexpr EditionColor kLightAccent = {0xFF982E91, 0xFFF58220};
constexpr EditionColor kDarkAccent = {0xFFD380FF, 0xFFF58220};
constexpr EditionColor kLightHover = {0xD8982E91, 0xD8F58220};
constexpr EditionColor kLightDisabled = {0x4C982E91, 0xCCEAC8AB};
constexpr EditionColor kDarkDisabled = {0x4CD380FF, 0xCCEAC8AB};

// Both tables have a row for each ColorType.
// clang-format off
constexpr BuiltInColors kBuiltInColors[] = {
    {{0xFFFFFFFF}, {0x33777777}, kLightAccent,   {0xFFC75EFF, 0xFFF58220}}, // Background
    {{0xFFFFFFFF}, {0xFF767676}, kLightHover,    {0xFF9E42CE, 0xFFD26500}}, // HoverBackground
    {{0xFFEDEDED}, {0xFF232323}, kLightDisabled, kDarkDisabled},            // DisabledBackground
    {{0xFFD6D6D6}, {0xFF999999}, kLightAccent,   kDarkAccent},              // Border
    {kLightAccent, {0xFF999999}, kLightHover,    {0xFF9E42CE, 0xFFBF6A27}}, // HoverBorder
    {{0xFFE1E1E1}, {0xFF393939}, kLightDisabled, kDarkDisabled},            // DisabledBorder
    {{0xFF333333}, {0xFFE6E6E6}, {0xFFFFFFFF},   {0xFFE6E6E6}},             // Text
    {{0xFFB0B0B0}, {0xFFE6E6E6}, {0xFFFFFFFF},   {0xFFE6E6E6}},             // DisabledText
    {kLightAccent, kDarkAccent,  {0xFFFFFFFF},   {0xFFE6E6E6}},             // AccentTone
    {kLightAccent, kDarkAccent,  {0xFFFFFFFF},   {0xFFE6E6E6}},             // SecondAccentTone
    {{0xFF999999}, {0x66FFFFFF}, {0xFFFAFAFA},   {0xFF8D7898}},             // GreyTone
};

constexpr struct {
    const char* plain;
    const char* accent;
} kSkinColorNames[] = {
    {"Button_BG",             "Accent_color"},         // Background
    {"Button_BG",             "Hover_accent_color"},   // HoverBackground
    {"Button_BG",             "Disable_accent_color"}, // DisabledBackground
    {"Button_border",         "Accent_color"},         // Border
    {"Hover_button_border",   "Hover_accent_color"},   // HoverBorder
    {"Disable_button_border", "Disable_accent_color"}, // DisabledBorder
    {"Accent_color",          "Accent_color"},         // Text
    {"Disable_accent_color",  "Disable_accent_color"}, // DisabledText
    {"Button_text",           "Accent_button_text"},   // AccentTone
    {"Accent_button_text",    "Accent_button_text"},   // SecondAccentTone
    {"Disable_button_text",   "Accent_button_text"},   // GreyTone
};
// clang-format on

using Palette = RGBColor (*)(ColorType, bool accent);

void setBackgrounds(Button& button, Palette color, bool accent, RGBColor focus)
{
    button.SetBackgroundColor(color(ColorType::Background, accent), color(ColorType::HoverBackground, accent),
                              color(ColorType::DisabledBackground, accent), focus, Button::kDerivedColor);
}

void setBorders(Button& button, Palette color, bool accent)
{
    button.SetBorderColor(color(ColorType::Border, accent), color(ColorType::HoverBorder, accent),
                          color(ColorType::DisabledBorder, accent));
}

} // namespace

RGBColor GetButtonColor(ColorType type, bool accent)
{
    const auto index = static_cast<std::size_t>(type);
    if (index >= std::size(kBuiltInColors))
        return kOpaqueBlack;

    const BuiltInColors& row = kBuiltInColors[index];
    const EditionColor& light = accent ? row.accentLight : row.plainLight;
    const EditionColor& dark = accent ? row.accentDark : row.plainDark;
    const EditionColor& color = IsDarkMode() ? dark : light;
    return HostAppIsEditingEdition() ? color.editing : color.other;
}

void SetButtonColor(Button* button, bool accent)
{
    if (!button)
        return;

    button->SetTextColor(GetButtonColor(ColorType::Text, accent), GetButtonColor(ColorType::DisabledText, accent));
    SetBouttonBkColor(button, accent);
    SetBouttonBorderColor(button, accent);
}

void SetBouttonBkColor(Button* button, bool accent)
{
    if (button)
        setBackgrounds(*button, GetButtonColor, accent, Button::kDerivedColor);
}

void SetBouttonBorderColor(Button* button, bool accent)
{
    if (button)
        setBorders(*button, GetButtonColor, accent);
}

RGBColor GetSkinButtonColor(ColorType type, bool accent)
{
    const auto index = static_cast<std::size_t>(type);
    if (index >= std::size(kSkinColorNames))
        return kOpaqueBlack;

    const auto& names = kSkinColorNames[index];
    QRgb color = 0;
    HostSkinColorGetForTheme(&color, accent ? names.accent : names.plain,
                             IsDarkMode() ? sdk::Theme::Dark : sdk::Theme::Light);
    return color | kOpaqueBlack;
}

void InitButtonColor(Button* button, int cornerRadius, bool accent)
{
    if (!button)
        return;

    button->SetStyle(Button::ButtonStyle::Rounded);
    button->SetRoundedButtonCornerRadius(cornerRadius);
    button->SetTextColor(GetSkinButtonColor(ColorType::AccentTone, accent),
                         GetSkinButtonColor(ColorType::GreyTone, accent));
    setBackgrounds(*button, GetSkinButtonColor, accent, GetSkinButtonColor(ColorType::Background, accent));
    setBorders(*button, GetSkinButtonColor, accent);
}

} // namespace Common
