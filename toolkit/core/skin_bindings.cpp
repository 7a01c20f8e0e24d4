/*
 * Builds the table that gives the colour key of each slot. The first table is grouped by key and
 * covers the slots 0 to 121 exactly once; the second exists only as differences, which
 * skinBindings() lays over the first. The keys are views of string literals, so a returned table
 * stays valid for the whole run.
 */
#include "toolkit/core/skin_bindings.h"

#include <initializer_list>

namespace VUVUre {
namespace {

// Has to remain an aggregate: a constructor that copied the list would leave slotNumbers pointing
// at an array that is already gone.
struct KeySlots {
    std::wstring_view key;
    std::initializer_list<std::size_t> slotNumbers;
};

struct SlotKey {
    std::size_t slot;
    std::wstring_view key;
};

// The numbers index the result unchecked, so they must stay below SkinManager::kSlotCount. A slot
// left out would have no key, and no named key could then colour it.
const KeySlots kFirstTable[] = {
    {L"Primary_text",
     {0, 8, 12, 33, 35, 40, 46, 69, 71, 73, 77, 81, 82, 83, 88, 89, 93, 105, 108, 109, 111, 113, 116, 119, 121}},
    {L"Disabled_text", {1, 9, 13, 34, 72, 84, 85, 90, 114}},
    {L"Input_BG", {2, 23, 26}},
    {L"Hover_button_border", {3, 27}},
    {L"Button_border", {4, 30}},
    {L"Disable_Button_border", {5, 25, 29, 31}},
    {L"Accent_color", {6, 18, 32, 43, 52, 53, 54, 60, 61, 67, 96, 98}},
    {L"Placeholder_text", {7, 19}},
    {L"Frame_border", {10, 17, 38, 41, 42, 49, 70, 75, 76, 80, 91, 120}},
    {L"Content_BG", {11, 14, 15, 36, 55, 86, 92, 94, 117, 118}},
    {L"Hover_BG", {16, 39}},
    {L"Button_text", {20, 22}},
    {L"Disable_button_text", {21}},
    {L"Primary_BG", {24, 37}},
    {L"Check_or_Radio_border", {28}},
    {L"ScrollbarThumb_color", {44, 47, 112}},
    {L"Scrollbar_BG", {45}},
    {L"Hover_scrollbarThumb_color", {48}},
    {L"Accent_button_text", {50, 51, 57, 63, 68}},
    {L"Press_accent_color", {56, 59, 65, 66}},
    {L"Hover_accent_color", {58, 79}},
    {L"Disable_accent_color", {62, 64}},
    {L"Active_BG", {74, 95}},
    {L"White_BG", {78, 115}},
    {L"Spacing_line", {87}},
    {L"Second_BG", {97, 106, 110}},
    {L"Secondary_text", {99, 104}},
    {L"Link_rest", {100}},
    {L"Link_pressed", {101}},
    {L"Link_hover", {102}},
    {L"Link_disabled", {103}},
    {L"Light_spacing_line", {107}},
};

// clang-format off
constexpr SlotKey kSecondTableDifferences[] = {
    {3, L"Hover_input_border"},
    {4, L"Input_border"},
    {5, L"Disable_input_border"},
    {6, L"Selected_input_border"},
    {28, L"Button_text"},
    {29, L"Hover_button_BG"},
    {78, L"Content_BG"},
    {97, L"Hover_BG"},
    {115, L"Content_BG"},
};
// clang-format on

} // namespace

SkinBindings skinBindings(SkinMap map)
{
    SkinBindings bindings;
    for (const auto& [key, slotNumbers] : kFirstTable) {
        for (const std::size_t slot : slotNumbers)
            bindings[slot] = key;
    }
    // The differences must come second, because they overwrite. Slot 3 moves from
    // "Hover_button_border" to "Hover_input_border", which leaves the former with slot 27 alone;
    // "White_BG" loses both its slots, 78 and 115, and so fills nothing in the second table.
    if (map != SkinMap::First) {
        for (const auto& [slot, key] : kSecondTableDifferences)
            bindings[slot] = key;
    }
    return bindings;
}

} // namespace VUVUre
