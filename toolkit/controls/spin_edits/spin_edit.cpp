/*
 * Passes the control's calls on to its Qt widget, turning std::wstring into QString and back, and
 * forwards the widget's two signals as the control's own. The value is clamped and stored in the
 * widget. No second copy is held here that could differ from it.
 */
#include "toolkit/controls/spin_edits/spin_edit.h"

#include "toolkit/controls/spin_edits/spin_edit_qt.h"
#include "toolkit/core/control_impl.h"
#include "toolkit/core/strings.h"

#include <algorithm>

namespace VUVUre {

class SpinEdit::impl : public ControlImpl<SpinEdit, SpinEditQt>
{
public:
    explicit impl(SpinEdit& owner)
        : ControlImpl(owner)
    {
        forwardSignal(&SpinEditQt::valueChanged, &SpinEdit::ValueChanged);
        forwardSignal(&SpinEditQt::arrowValueChanged, &SpinEdit::ArrowValueChanged);
    }
};

SpinEdit::SpinEdit()
    : BaseGUIObject(ControlType::SpinEdit)
    , d(*this)
{}

void SpinEdit::SetRange(long long first, long long second)
{
    // The widget clamps with std::clamp, which needs the lower bound first: 100 and 0 arrive as 0
    // and 100.
    d->changeWidget(&SpinEditQt::setRange, std::min(first, second), std::max(first, second));
}

long long SpinEdit::GetValue() const
{
    return d->withWidget(&SpinEditQt::GetValue);
}

void SpinEdit::SetValue(long long value)
{
    // The widget clamps first and reports only a new value: at 100 within 0 to 100, setting 150
    // emits nothing.
    d->changeWidget(&SpinEditQt::SetValue, value);
}

void SpinEdit::SetStep(long long step)
{
    d->withWidget(&SpinEditQt::setStep, step);
}

void SpinEdit::SetSuffix(const std::wstring& suffix)
{
    d->changeWidget(&SpinEditQt::setSuffix, toQString(suffix));
}

std::wstring SpinEdit::GetSuffix() const
{
    return toWString(d->withWidget(&SpinEditQt::suffix));
}

void SpinEdit::LastValidValueCorrection(bool on)
{
    d->withWidget(&SpinEditQt::setLastValidValueCorrection, on);
}

void SpinEdit::SetBalloonNaNtext(const std::wstring& title, const std::wstring& text)
{
    d->withWidget(&SpinEditQt::SetBalloonNaNtext, toQString(title), toQString(text));
}

void SpinEdit::SetBorderRadius(int) {}

std::shared_ptr<BaseImplQt> SpinEdit::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre
