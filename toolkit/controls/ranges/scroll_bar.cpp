#include "toolkit/controls/ranges/scroll_bar.h"

#include "toolkit/core/colors.h"
#include "toolkit/core/control_impl.h"

#include <QScrollBar>

namespace VUVUre {

class ScrollBarQt : public QScrollBar
{
    Q_OBJECT
};

class ScrollBar::impl : public ControlImpl<ScrollBar, ScrollBarQt>
{
public:
    explicit impl(ScrollBar& owner)
        : ControlImpl(owner)
    {
        widget()->setPageStep(1);
        onSignal(widget(), &QScrollBar::valueChanged, [this](int value) { fire(&ScrollBar::ValueChanged, value); });
    }

    int backgroundColor = kColorNotSet;
};

ScrollBar::ScrollBar()
    : RangeControl(ControlType::ScrollBar)
    , d(*this)
{}

void ScrollBar::SetBackgroundColor(int rgb)
{
    d->withWidget([&](QWidget& bar) {
        d->backgroundColor = rgb;
        fillBackground(bar, static_cast<QRgb>(rgb));
    });
}

int ScrollBar::GetBackgroundColor() const
{
    return d->backgroundColor;
}

std::shared_ptr<BaseImplQt> ScrollBar::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre

#include "scroll_bar.moc"
