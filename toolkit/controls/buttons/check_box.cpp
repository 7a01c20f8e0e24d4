/*
 * Passes the calls of a check box on to its Qt widget, converting strings and check states on the
 * way. The state lives in the widget alone, so the getters read it from there.
 */
#include "toolkit/controls/buttons/check_box.h"

#include "toolkit/controls/buttons/check_box_qt.h"
#include "toolkit/core/control_impl.h"
#include "toolkit/core/enum_conversions.h"
#include "toolkit/core/strings.h"

namespace VUVUre {

class CheckBox::impl : public ControlImpl<CheckBox, CheckBoxQt>
{
public:
    explicit impl(CheckBox& owner)
        : ControlImpl(owner)
    {
        // Qt emits clicked when the user toggles the box, but not when setCheckState() changes it.
        forwardSignal(&QCheckBox::clicked, &CheckBox::Clicked);
    }
};

// Clicked is declared before d, so the signal exists by the time the impl connects to it.
CheckBox::CheckBox()
    : BaseGUIObject(ControlType::CheckBox)
    , d(*this)
{}

void CheckBox::SetText(const std::wstring& text)
{
    d->changeWidget(&QCheckBox::setText, toQString(text));
}

std::wstring CheckBox::GetText() const
{
    return toWString(d->withWidget(&QCheckBox::text));
}

void CheckBox::SetCheck(CheckBoxStates state)
{
    // Qt would make the box a three-state one.
    if (state != CheckBoxStates::Indeterminate || d->withWidget(&QCheckBox::isTristate))
        d->withWidget(&QCheckBox::setCheckState, VUVUreUtils::ChBStateToQtChBState(state));
}

// Reports an unchecked box when there is no widget.
CheckBoxStates CheckBox::GetCheck() const
{
    return VUVUreUtils::QtChBStateToChBState(d->withWidgetOr(Qt::Unchecked, &QCheckBox::checkState));
}

// Must be turned on before SetCheck() can set the indeterminate state.
void CheckBox::SetTristate(bool tristate)
{
    d->withWidget(&QCheckBox::setTristate, tristate);
}

// Only sets a flag on the widget, without asking for a repaint.
void CheckBox::SetWrap(bool wrap)
{
    d->withWidget(&CheckBoxQt::setWrap, wrap);
}

void CheckBox::SetMinimumHeight(unsigned int height)
{
    d->withWidget(&QWidget::setMinimumHeight, static_cast<int>(height));
}

void CheckBox::SetTextColor(unsigned int) {}

void CheckBox::SetBorderRadius(int) {}

std::shared_ptr<BaseImplQt> CheckBox::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre
