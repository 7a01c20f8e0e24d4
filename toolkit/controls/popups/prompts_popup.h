#pragma once

#include "toolkit/core/types.h"

#include <memory>
#include <string>

class QWidget;

namespace VUVUre {

/// A balloon tip that points at a widget, with an optional title and icon.
///
///     PromptsPopup balloon;
///     balloon.Create(edit, L"Only digits are allowed.", 0, 3000, true);
///     balloon.SetTitleIcon(BalloonTipIconType::Warning);
///     balloon.Show(true);
///
/// The balloon's window belongs to its target and goes with it. From then on, as before Create(), nothing has an
/// effect.
class PromptsPopup
{
public:
    /// The time-out of a balloon that is meant to stay; it goes after 50 seconds.
    static constexpr int kLongTimeout = -1;

    /// The coordinate that points the balloon at its target.
    static constexpr int kAtTarget = -1;

    PromptsPopup();
    virtual ~PromptsPopup();

    /// Aims the balloon at `target`; `timeout` is in milliseconds. With `hideOnInteraction` it also goes when the user
    /// works in the target or leaves it. False without a target, and once the balloon's window is gone.
    virtual bool Create(QWidget* target, const std::wstring& text, int unused, int timeout, bool hideOnInteraction);

    /// Points at a place on the screen, or at the target's top-left corner when a coordinate is negative. A balloon
    /// that is already visible gets the new contents, but keeps its place and its running time-out.
    virtual void Show(bool show, int x = kAtTarget, int y = kAtTarget);

    /// One of the style's message icons. Any other value means no icon.
    virtual void SetTitleIcon(BalloonTipIconType type);

    /// The picture at a path or a file URL. A text that is no valid URL changes nothing.
    virtual void SetTitleIcon(const std::wstring& file);

    /// The picture in the bytes. Bytes that do not decode change nothing.
    virtual void SetTitleIcon(const unsigned char* data, int size);

    /// An empty title keeps the present one.
    virtual void SetTitle(const std::wstring& title);

    bool IsDisplayed() const;

private:
    class impl;

    std::unique_ptr<impl> m_impl;
};

} // namespace VUVUre
