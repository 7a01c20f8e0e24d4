#pragma once

#include "toolkit/controls/ranges/range_control.h"

#include <memory>

namespace VUVUre {

/// A scroll bar, whose page size starts at 1. Forms call it "QScrollBar".
class ScrollBar : public RangeControl
{
public:
    class impl;

    /// The counterpart of the slider's. A scroll bar never emits it.
    Signal<> SliderReleased;

    ScrollBar();

    /// 0xRRGGBB; an alpha byte is ignored.
    virtual void SetBackgroundColor(int rgb);
    /// What was set last, also once the widget is gone; -1 until then.
    virtual int GetBackgroundColor() const;

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
