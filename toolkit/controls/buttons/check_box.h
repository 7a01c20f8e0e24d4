#pragma once

#include "toolkit/core/control.h"

#include <memory>
#include <string>

namespace VUVUre {

/// A box with a text, which the user switches between two or three states. Forms call it "QCheckBox".
class CheckBox : public BaseGUIObject
{
public:
    class impl;

    /// The user has toggled the box, with the mouse or the keyboard. SetCheck() does not emit it.
    Signal<> Clicked;

    CheckBox();

    void SetText(const std::wstring& text);
    std::wstring GetText() const;

    /// A two-state box ignores CheckBoxStates::Indeterminate.
    virtual void SetCheck(CheckBoxStates state);
    virtual CheckBoxStates GetCheck() const;
    virtual void SetTristate(bool tristate);

    /// From the next repaint on the text wraps within the control, and a click anywhere in the control toggles it.
    void SetWrap(bool wrap);
    void SetMinimumHeight(unsigned int height);

    // The look is the style's: these two change nothing.
    virtual void SetTextColor(unsigned int color);
    void SetBorderRadius(int radius);

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
