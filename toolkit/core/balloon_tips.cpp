#include "toolkit/controls/popups/prompts_popup.h"
#include "toolkit/core/base_impl_qt.h"

#include <type_traits>

namespace VUVUre {
namespace {

constexpr int kBalloonTimeoutMs = 3000;

} // namespace

const std::shared_ptr<PromptsPopup>& BaseImplQt::balloon()
{
    if (!m_balloon)
        m_balloon = std::make_shared<PromptsPopup>();
    return m_balloon;
}

template<typename... Icon>
bool BaseImplQt::showBalloon(const std::wstring* title, const std::wstring& text, bool persistent, const Icon&... icon)
{
    // Balloons with a standard icon explain rejected input, so they have to outlast the next keystroke.
    constexpr bool hideOnInput = !(std::is_same_v<Icon, BalloonTipIconType> && ...);

    PromptsPopup& popup = *balloon();
    if (!popup.Create(GetPtr(), text, 0, persistent ? PromptsPopup::kLongTimeout : kBalloonTimeoutMs, hideOnInput))
        return false;
    if (title)
        popup.SetTitle(*title);
    popup.SetTitleIcon(icon...);
    popup.Show(true);
    return true;
}

bool BaseImplQt::ShowBalloonTipEx(const std::wstring& text, const std::wstring& iconPath, bool, bool persistent)
{
    return showBalloon(nullptr, text, persistent, iconPath);
}

bool BaseImplQt::ShowBalloonTipEx(const std::wstring& text, const unsigned char* icon, int size, bool, bool persistent)
{
    return showBalloon(nullptr, text, persistent, icon, size);
}

bool BaseImplQt::ShowBalloonTipEx(const std::wstring& text, BalloonTipIconType icon, bool, bool persistent)
{
    return showBalloon(nullptr, text, persistent, icon);
}

bool BaseImplQt::ShowBalloonTipEx(const std::wstring& title, const std::wstring& text, const std::wstring& iconPath,
                                  bool, bool persistent)
{
    return showBalloon(&title, text, persistent, iconPath);
}

bool BaseImplQt::ShowBalloonTipEx(const std::wstring& title, const std::wstring& text, const unsigned char* icon,
                                  int size, bool, bool persistent)
{
    return showBalloon(&title, text, persistent, icon, size);
}

bool BaseImplQt::ShowBalloonTipEx(const std::wstring& title, const std::wstring& text, BalloonTipIconType icon, bool,
                                  bool persistent)
{
    return showBalloon(&title, text, persistent, icon);
}

bool BaseImplQt::HideBalloonTipEx()
{
    if (!m_balloon)
        return false;
    m_balloon->Show(false);
    return true;
}

bool BaseImplQt::IsBalloonTipDisplayed() const
{
    return m_balloon && m_balloon->IsDisplayed();
}

} // namespace VUVUre
