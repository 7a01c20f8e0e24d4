#pragma once

#include "toolkit/controls/popups/prompts_popup.h"
#include "toolkit/core/types.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>

namespace VUVUre {

/// The balloon tip of a text field. It stays for three seconds, or until the user works in the field or leaves it.
class FieldBalloon
{
public:
    /// False without a field.
    bool show(QWidget* field, const std::wstring& title, const std::wstring& text, BalloonTipIconType icon);

    /// False when it was never shown.
    bool hide();

private:
    QPointer<QWidget> m_field;
    std::unique_ptr<PromptsPopup> m_popup;
};

} // namespace VUVUre
