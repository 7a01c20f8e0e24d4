#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>

namespace VUVUre {

class BaseImpl;

enum class SkinMode : int { Default = 0, Dark = 1, Xml = 2, HighContrastDark = 3, Custom = 4 };

/// Which table binds the colour keys to the slots. Every value but First selects the second table.
enum class SkinMap : int { First = 1, Second = 2 };

/// A skin: its mode, and numbered colour slots that are assigned by key ("Accent_color"). One key fills many slots.
class SkinManager
{
public:
    static constexpr std::size_t kSlotCount = 122;
    static constexpr unsigned kUnsetColor = 0xFFFFFFFF;
    using Colors = std::array<unsigned, kSlotCount>;

    /// A mode that SetSkinMode would refuse gives the default skin.
    explicit SkinManager(SkinMode mode);
    SkinManager(BaseImpl* owner, SkinMode mode);
    SkinManager(const SkinManager&) = delete;
    SkinManager& operator=(const SkinManager&) = delete;

    /// Refuses Custom and unknown modes. HighContrastDark follows the system: it is taken whenever the system is in
    /// high contrast, and stands for Default whenever it is not.
    bool SetSkinMode(SkinMode mode);
    /// SetSkinMode that also records the load flag, even for a refused mode. The last argument has no effect.
    bool LoadSkin(SkinMode mode, bool load, bool);
    /// SetSkinMode that also records the manager this one is based on, without copying its colours. A manager based
    /// on itself has no base, and keeps its mode if it was initialised before.
    bool InitSkinManager(const SkinManager* base, SkinMode mode);

    /// These set their mode whatever the system's contrast. The argument has no effect.
    void LoadDefaultSkin(bool) { m_mode = SkinMode::Default; }
    void LoadDarkSkin(bool) { m_mode = SkinMode::Dark; }
    void LoadXMLSkin(bool) { m_mode = SkinMode::Xml; }
    void LoadHCMDarkSkin(bool) { m_mode = SkinMode::HighContrastDark; }

    /// Takes over the other manager's colours, base and flags, and enters the Custom mode. Always true.
    bool SetCustomSkin(const SkinManager& other);

    /// Assigns each colour, in the order of the keys, and marks the colours as loaded.
    void InitSkinColorByMap(SkinMap map, const std::map<std::wstring, unsigned>& colors);
    /// Fills every slot bound to the key, whose case does not matter. An unknown key changes nothing.
    void AssignColor(SkinMap map, const std::wstring& key, unsigned color);

    /// Setting the flag tells the owner first.
    void SetColorChangeFlag(bool changed);
    bool GetColorChangeFlag() const { return m_state.colorChanged; }
    void UpdateCustomColors() { m_state.colorChanged = false; }
    /// Does nothing: Qt needs no brushes or pens to be kept for the colours.
    void UpdateColorObjects() {}

    SkinMode mode() const { return m_mode; }
    const Colors& colors() const { return m_state.colors; }
    const SkinManager* base() const { return m_state.base; }
    bool colorsLoaded() const { return m_state.colorsLoaded; }
    bool loadFlag() const { return m_state.load; }

private:
    /// All that a custom skin takes over.
    struct State {
        Colors colors{};
        const SkinManager* base = nullptr;
        bool colorsLoaded = false;
        bool load = false;
        bool initialised = false;
        bool colorChanged = false;
    };

    State m_state;
    SkinMode m_mode = SkinMode::Default;
    BaseImpl* m_owner;
};

} // namespace VUVUre
