/*
 * Holds a skin's mode and its colours, which are set independently of each other. The mode setters
 * that can refuse a value all end in LoadSkin(), while colours arrive by key and reach their slots
 * through the table from skinBindings(). What a custom skin takes over sits in one State, so a
 * single assignment copies it.
 */
#include "toolkit/core/skin_manager.h"

#include "toolkit/core/base_impl.h"
#include "toolkit/core/platform.h"
#include "toolkit/core/skin_bindings.h"

#include <algorithm>
#include <cwctype>
#include <string_view>

namespace VUVUre {
namespace {

bool equalIgnoringCase(std::wstring_view left, std::wstring_view right)
{
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](wchar_t a, wchar_t b) { return std::towupper(a) == std::towupper(b); });
}

} // namespace

SkinManager::SkinManager(SkinMode mode)
    : SkinManager(nullptr, mode)
{}

SkinManager::SkinManager(BaseImpl* owner, SkinMode mode)
    : m_owner(owner)
{
    m_state.colors.fill(kUnsetColor);
    // A refused mode is ignored here and leaves the member's initial Default.
    SetSkinMode(mode);
}

bool SkinManager::SetSkinMode(SkinMode mode)
{
    // This also clears the load flag, since LoadSkin() records it each time.
    return LoadSkin(mode, false, false);
}

bool SkinManager::LoadSkin(SkinMode mode, bool load, bool)
{
    m_state.load = load;
    if (mode < SkinMode::Default || mode > SkinMode::HighContrastDark)
        return false;

    if (VUVUreUtils::IsSystemHighContrastMode())
        m_mode = SkinMode::HighContrastDark;
    else
        m_mode = mode == SkinMode::HighContrastDark ? SkinMode::Default : mode;
    return true;
}

bool SkinManager::InitSkinManager(const SkinManager* base, SkinMode mode)
{
    const bool basedOnItself = base == this;
    m_state.base = basedOnItself ? nullptr : base;
    // Returning early spares the mode and the load flag, which SetSkinMode() would overwrite.
    if (basedOnItself && m_state.initialised)
        return true;

    m_state.initialised = true;
    return SetSkinMode(mode);
}

bool SkinManager::SetCustomSkin(const SkinManager& other)
{
    // The owner is outside State, so this manager keeps its own. The colours are a snapshot: later
    // changes to the other manager do not arrive here.
    m_state = other.m_state;
    m_mode = SkinMode::Custom;
    return true;
}

void SkinManager::InitSkinColorByMap(SkinMap map, const std::map<std::wstring, unsigned>& colors)
{
    // Of two keys that differ only in case, the later in the map's order wins: "Accent_color"
    // overrides "ACCENT_COLOR".
    for (const auto& [key, color] : colors)
        AssignColor(map, key, color);
    m_state.colorsLoaded = true;
}

void SkinManager::AssignColor(SkinMap map, const std::wstring& key, unsigned color)
{
    const SkinBindings bindings = skinBindings(map);
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        // The loop runs on after a match because a key may have several slots; "Input_BG" fills 2,
        // 23 and 26.
        if (equalIgnoringCase(bindings[slot], key))
            m_state.colors[slot] = color;
    }
}

void SkinManager::SetColorChangeFlag(bool changed)
{
    // During this call GetColorChangeFlag() still gives the old value. The owner is told again
    // even if the flag was already set, but not when it is cleared.
    if (changed && m_owner)
        m_owner->SetSkinManagerChangeColorFlag();
    m_state.colorChanged = changed;
}

} // namespace VUVUre
