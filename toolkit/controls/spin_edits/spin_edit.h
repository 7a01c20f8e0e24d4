#pragma once

#include "toolkit/core/control.h"

#include <memory>
#include <string>

namespace VUVUre {

/// A field with arrows for a 64-bit integer, at first 0 within 0 to 100. Forms call it "QSpinBox".
/// What the user types is committed by Enter, by a step and by leaving the field.
class SpinEdit : public BaseGUIObject
{
public:
    class impl;

    /// The committed value has changed, by the user or by the program.
    Signal<long long> ValueChanged;
    /// The value after a step, and the amount that was asked for. The amount is 0 for an arrow used at its bound.
    Signal<long long, long long> ArrowValueChanged;

    SpinEdit();

    /// The bounds may come in either order. The value is brought into the range.
    virtual void SetRange(long long first, long long second);
    /// Follows the text while the user types, and may then lie outside the range.
    virtual long long GetValue() const;
    virtual void SetValue(long long value);
    virtual void SetStep(long long step);

    void SetSuffix(const std::wstring& suffix);
    std::wstring GetSuffix() const;

    /// On, as at first, a digit that leads beyond a bound is refused. Off, the text turns into that bound.
    void LastValidValueCorrection(bool on);

    /// The texts are kept, and never shown.
    void SetBalloonNaNtext(const std::wstring& title, const std::wstring& text);
    /// The look is the style's: this changes nothing.
    void SetBorderRadius(int radius);

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
