#pragma once

#include "toolkit/controls/ranges/range_control.h"

#include <memory>

namespace VUVUre {

/// A handle that the user drags along a groove. Forms call it "QSlider".
class Slider : public RangeControl
{
public:
    class impl;

    /// The user has let go of the handle.
    Signal<> SliderReleased;

    Slider();

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
