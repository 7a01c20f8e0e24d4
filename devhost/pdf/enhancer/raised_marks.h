#pragma once

/// \file
/// A note's mark or an exponent is set smaller and raised above the line. It reaches the translation as the character
/// that stands for it raised, as "¹" for a raised "1", and is set again as the smaller one raised.

#include <QtGlobal>

#include <utility>

namespace devhost::pdf {

/// These are parts of the size of the text.
inline constexpr float kRaisedSize = 0.6F;
inline constexpr float kRaisedRise = 0.35F;

/// The characters that have a raised form, each beside that form.
inline constexpr std::pair<char32_t, char32_t> kRaisedForms[] = {
    {U'0', U'⁰'}, {U'1', U'¹'}, {U'2', U'²'}, {U'3', U'³'}, {U'4', U'⁴'}, {U'5', U'⁵'},
    {U'6', U'⁶'}, {U'7', U'⁷'}, {U'8', U'⁸'}, {U'9', U'⁹'}, {U'+', U'⁺'}, {U'-', U'⁻'},
    {U'−', U'⁻'}, {U'=', U'⁼'}, {U'(', U'⁽'}, {U')', U'⁾'}, {U'n', U'ⁿ'}, {U'i', U'ⁱ'},
};

/// The raised form of \p character, or \p character itself when it has none.
constexpr uint raisedFormOf(uint character)
{
    for (const auto& [plain, raised] : kRaisedForms) {
        if (plain == character)
            return raised;
    }
    return character;
}

/// The character that \p character stands for raised, or \p character itself when it is no raised form. A raised
/// minus is a hyphen.
constexpr uint plainFormOf(uint character)
{
    for (const auto& [plain, raised] : kRaisedForms) {
        if (raised == character)
            return plain;
    }
    return character;
}

} // namespace devhost::pdf
