#pragma once

#include "toolkit/core/control.h"

class QAbstractSlider;

namespace VUVUre {

/// What Slider and ScrollBar have in common: an integer that the user moves within a range.
class RangeControl : public BaseGUIObject
{
public:
    /// The value has changed, by the user or through SetValue() or SetRange().
    Signal<int> ValueChanged;

    /// The steps of the page keys and of the arrow keys.
    virtual void SetPageSize(int size);
    virtual void SetLineSize(int size);

    virtual void SetRange(int minimum, int maximum);
    /// A value outside the range becomes the nearer end of it.
    virtual void SetValue(int value);
    virtual int GetValue() const;

protected:
    using BaseGUIObject::BaseGUIObject;

private:
    QAbstractSlider* slider() const;
};

} // namespace VUVUre
