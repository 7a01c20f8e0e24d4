#include "toolkit/controls/ranges/progress_bar.h"

#include "toolkit/core/control_impl.h"

#include <QProgressBar>

namespace VUVUre {

class ProgressBarQt : public QProgressBar
{
    Q_OBJECT
};

class ProgressBar::impl : public ControlImpl<ProgressBar, ProgressBarQt>
{
public:
    explicit impl(ProgressBar& owner)
        : ControlImpl(owner)
    {
        forwardSignal(&QProgressBar::valueChanged, &ProgressBar::ValueChanged);
    }

    bool setValue(int value)
    {
        QProgressBar* bar = widget();
        if (!bar || value < bar->minimum() || value > bar->maximum())
            return false;
        bar->setValue(value);
        return true;
    }

    void setRange(int minimum, int maximum)
    {
        const int value = withWidget(&QProgressBar::value);
        if (value < minimum || value > maximum)
            setValue(minimum);
        withWidget(&QProgressBar::setRange, minimum, maximum);
    }
};

ProgressBar::ProgressBar()
    : BaseGUIObject(ControlType::ProgressBar)
    , d(*this)
{}

void ProgressBar::SetRange(int minimum, int maximum)
{
    d->setRange(minimum, maximum);
}

int ProgressBar::GetMinimum() const
{
    return d->withWidget(&QProgressBar::minimum);
}

int ProgressBar::GetMaximum() const
{
    return d->withWidget(&QProgressBar::maximum);
}

bool ProgressBar::SetValue(int value)
{
    return d->setValue(value);
}

int ProgressBar::GetValue() const
{
    return d->withWidget(&QProgressBar::value);
}

std::shared_ptr<BaseImplQt> ProgressBar::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre

#include "progress_bar.moc"
