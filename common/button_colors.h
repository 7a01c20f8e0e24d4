#pragma once

/// \file
/// Colours for the toolkit's buttons, 0xAARRGGBB, to suit the host's skin. An "accent" button is the one that stands
/// out. There are two palettes: a built-in one, and that of the host's skin.

#include "toolkit/core/types.h"

namespace VUVUre {
class Button;
}

namespace Common {

/// The palettes differ in what they use for a button's text: the built-in one Text and DisabledText, the skin's
/// AccentTone and GreyTone.
enum class ColorType : int {
    Background = 0,
    HoverBackground = 1,
    DisabledBackground = 2,
    Border = 3,
    HoverBorder = 4,
    DisabledBorder = 5,
    Text = 6,
    DisabledText = 7,
    AccentTone = 8,
    SecondAccentTone = 9,
    GreyTone = 10,
};

/// The built-in colour for the host's skin and edition; black for an unknown type.
VUVUre::RGBColor GetButtonColor(ColorType type, bool accent);

/// Give the button built-in colours: all of them, its backgrounds, its borders.
void SetButtonColor(VUVUre::Button* button, bool accent);
void SetBouttonBkColor(VUVUre::Button* button, bool accent);
void SetBouttonBorderColor(VUVUre::Button* button, bool accent);

/// The skin's colour, opaque; black for an unknown type.
VUVUre::RGBColor GetSkinButtonColor(ColorType type, bool accent);

/// Makes the button a rounded one in the skin's colours.
void InitButtonColor(VUVUre::Button* button, int cornerRadius, bool accent);

} // namespace Common
