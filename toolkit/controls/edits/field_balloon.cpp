#include "toolkit/controls/edits/field_balloon.h"

namespace VUVUre {
namespace {

constexpr int kTimeoutMs = 3000;

} // namespace

bool FieldBalloon::show(QWidget* field, const std::wstring& title, const std::wstring& text, BalloonTipIconType icon)
{
    if (!field)
        return false;

    // A popup dies with the first field that it pointed at, and a combo box replaces its field.
    if (field != m_field) {
        m_field = field;
        m_popup = std::make_unique<PromptsPopup>();
    }
    m_popup->Create(field, text, 0, kTimeoutMs, true);
    m_popup->SetTitle(title);
    m_popup->SetTitleIcon(icon);
    m_popup->Show(true);
    return true;
}

bool FieldBalloon::hide()
{
    if (!m_popup)
        return false;
    m_popup->Show(false);
    return true;
}

} // namespace VUVUre
