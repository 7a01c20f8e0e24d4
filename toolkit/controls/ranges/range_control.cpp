#include "toolkit/controls/ranges/range_control.h"

#include <QAbstractSlider>

namespace VUVUre {

void RangeControl::SetPageSize(int size)
{
    if (QAbstractSlider* widget = slider())
        widget->setPageStep(size);
}

void RangeControl::SetLineSize(int size)
{
    if (QAbstractSlider* widget = slider())
        widget->setSingleStep(size);
}

void RangeControl::SetRange(int minimum, int maximum)
{
    if (QAbstractSlider* widget = slider())
        widget->setRange(minimum, maximum);
}

void RangeControl::SetValue(int value)
{
    if (QAbstractSlider* widget = slider())
        widget->setValue(value);
}

int RangeControl::GetValue() const
{
    const QAbstractSlider* widget = slider();
    return widget ? widget->value() : 0;
}

QAbstractSlider* RangeControl::slider() const
{
    return qobject_cast<QAbstractSlider*>(GetPlatformWindow());
}

} // namespace VUVUre
