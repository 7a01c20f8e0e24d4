#include "toolkit/controls/ranges/slider.h"

#include "toolkit/core/control_impl.h"

#include <QSlider>

namespace VUVUre {

class SliderQt : public QSlider
{
    Q_OBJECT
};

class Slider::impl : public ControlImpl<Slider, SliderQt>
{
public:
    explicit impl(Slider& owner)
        : ControlImpl(owner)
    {
        forwardSignal(&QSlider::sliderReleased, &Slider::SliderReleased);
        onSignal(widget(), &QSlider::valueChanged, [this](int value) { fire(&Slider::ValueChanged, value); });
    }
};

Slider::Slider()
    : RangeControl(ControlType::Slider)
    , d(*this)
{}

std::shared_ptr<BaseImplQt> Slider::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre

#include "slider.moc"
