#pragma once

#include "toolkit/controls/spin_edits/pica_point.h"
#include "toolkit/core/control.h"

#include <memory>
#include <string>

namespace VUVUre {

/// A field with arrows for a decimal number, or for a length in picas and points. Forms call it "QDoubleSpinBox".
///
///     edit->SupportPicaPoints(true);
///     edit->SetStep(PicaPoint{0, 6});
///     edit->SetValue(PicaPoint{1, 6}); // shows "1p6.00"
///
/// The operations that take a PicaPoint work in pica mode only. There, the value and the bounds that are given as
/// doubles are packed numbers: see packPicas().
class DoubleSpinEdit : public BaseGUIObject
{
public:
    class impl;

    /// Outside pica mode: the value has changed, also while the user types.
    Signal<double> ValueChanged;
    /// Outside pica mode: the value after a step, and the amount asked for. It is 0 for an arrow used at its bound.
    Signal<double, double> ArrowValueChanged;
    /// The same in pica mode, with the amount in picas.
    Signal<PicaPoint, double> PicaArrowValueChanged;
    /// In pica mode: the text has changed, and is this length. Leaving the field commits it without a further emission.
    Signal<PicaPoint> PicaValueChanged;

    DoubleSpinEdit();

    /// A maximum below the minimum becomes the minimum.
    virtual void SetRange(double minimum, double maximum);
    virtual void SetRange(PicaPoint minimum, PicaPoint maximum);
    virtual double GetValue() const;
    /// The length that is shown, brought into the range. Zero outside pica mode.
    virtual PicaPoint GetPicaPointValue() const;
    virtual void SetValue(double value);
    virtual void SetValue(PicaPoint value);
    virtual void SetStep(double step);
    virtual void SetStep(PicaPoint step);
    /// The decimal places of the number, or of the points.
    virtual void SetPrecision(int decimals);

    void SetSuffix(const std::wstring& suffix);
    std::wstring GetSuffix() const;
    /// Shows and takes this character for the decimal point; 0 goes back to the language's. A digit is refused.
    void SetDecimalChar(char character);
    /// Switching it off leaves "p" as the decimal character.
    void SupportPicaPoints(bool on);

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
