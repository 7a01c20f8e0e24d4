#pragma once

/// \file
/// The values that the interfaces of MultiLineEdit and RichEdit have in common.

#include <cstdint>

namespace VUVUre {

enum class TextAreaStyle : std::uint32_t { None = 0, ReadOnly = 1, Frame = 2, Visible = 4, WordWrap = 8 };

constexpr TextAreaStyle operator|(TextAreaStyle first, TextAreaStyle second)
{
    return static_cast<TextAreaStyle>(static_cast<std::uint32_t>(first) | static_cast<std::uint32_t>(second));
}

/// Two positions in the text, in UTF-16 units. Where nothing is selected both are the cursor's.
struct TextSelection {
    /// An `end` that stands for the end of the text.
    static constexpr std::int64_t kEndOfText = -1;

    std::int64_t start = 0;
    std::int64_t end = 0;
};

} // namespace VUVUre
