#include "toolkit/controls/spin_edits/double_spin_edit.h"

#include "toolkit/controls/spin_edits/double_spin_edit_qt.h"
#include "toolkit/core/control_impl.h"
#include "toolkit/core/strings.h"

namespace VUVUre {

class DoubleSpinEdit::impl : public ControlImpl<DoubleSpinEdit, DoubleSpinEditQt>
{
public:
    explicit impl(DoubleSpinEdit& owner)
        : ControlImpl(owner)
    {
        onSignal(widget(), qOverload<double>(&QDoubleSpinBox::valueChanged), [this](double value) { onValue(value); });
        onSignal(widget(), &DoubleSpinEditQt::arrowValueChanged,
                 [this](double value, double amount) { onArrow(value, amount); });
    }

    bool isPicaMode() const { return withWidget(&DoubleSpinEditQt::isPicaMode); }

private:
    void onValue(double value) const
    {
        if (!isPicaMode())
            fire(&DoubleSpinEdit::ValueChanged, value);
        else if (const std::optional<PicaPoint> length = widget()->typedLength())
            fire(&DoubleSpinEdit::PicaValueChanged, *length);
    }

    void onArrow(double value, double amount) const
    {
        if (isPicaMode())
            fire(&DoubleSpinEdit::PicaArrowValueChanged, owner()->GetPicaPointValue(), amount);
        else
            fire(&DoubleSpinEdit::ArrowValueChanged, value, amount);
    }
};

DoubleSpinEdit::DoubleSpinEdit()
    : BaseGUIObject(ControlType::DoubleSpinEdit)
    , d(*this)
{}

void DoubleSpinEdit::SetRange(double minimum, double maximum)
{
    if (d->isPicaMode())
        d->changeWidget(&DoubleSpinEditQt::setPicaRange, unpackPicas(minimum), unpackPicas(maximum));
    else
        d->changeWidget(&QDoubleSpinBox::setRange, minimum, maximum);
}

void DoubleSpinEdit::SetRange(PicaPoint minimum, PicaPoint maximum)
{
    if (d->isPicaMode())
        d->changeWidget(&DoubleSpinEditQt::setPicaRange, minimum, maximum);
}

double DoubleSpinEdit::GetValue() const
{
    return d->withWidget(d->isPicaMode() ? &DoubleSpinEditQt::packedValue : &DoubleSpinEditQt::value);
}

PicaPoint DoubleSpinEdit::GetPicaPointValue() const
{
    return d->isPicaMode() ? d->widget()->GetPicaPointValue() : PicaPoint();
}

void DoubleSpinEdit::SetValue(double value)
{
    d->changeWidget(d->isPicaMode() ? &DoubleSpinEditQt::setPackedValue : &DoubleSpinEditQt::setValue, value);
}

void DoubleSpinEdit::SetValue(PicaPoint value)
{
    if (d->isPicaMode())
        d->changeWidget(&DoubleSpinEditQt::SetPicaPointValue, value);
}

void DoubleSpinEdit::SetStep(double step)
{
    d->withWidget(&DoubleSpinEditQt::setStep, step);
}

void DoubleSpinEdit::SetStep(PicaPoint step)
{
    if (d->isPicaMode())
        d->widget()->setStep(lengthInPoints(step) / kPointsPerPica);
}

void DoubleSpinEdit::SetPrecision(int decimals)
{
    d->changeWidget(&QDoubleSpinBox::setDecimals, decimals);
}

void DoubleSpinEdit::SetSuffix(const std::wstring& suffix)
{
    d->changeWidget(&QDoubleSpinBox::setSuffix, toQString(suffix));
}

std::wstring DoubleSpinEdit::GetSuffix() const
{
    return toWString(d->withWidget(&QDoubleSpinBox::suffix));
}

void DoubleSpinEdit::SetDecimalChar(char character)
{
    if (character < '0' || character > '9')
        d->changeWidget(&DoubleSpinEditQt::setDecimalChar, character);
}

void DoubleSpinEdit::SupportPicaPoints(bool on)
{
    d->changeWidget(&DoubleSpinEditQt::setPicaMode, on);
}

void DoubleSpinEdit::LastValidValueCorrection(bool on)
{
    d->withWidget(&DoubleSpinEditQt::setLastValidValueCorrection, on);
}

void DoubleSpinEdit::SetBalloonNaNtext(const std::wstring& title, const std::wstring& text)
{
    d->withWidget(&DoubleSpinEditQt::SetBalloonNaNtext, toQString(title), toQString(text));
}

void DoubleSpinEdit::SetBorderRadius(int) {}

std::shared_ptr<BaseImplQt> DoubleSpinEdit::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre
