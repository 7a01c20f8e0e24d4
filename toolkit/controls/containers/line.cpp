#include "toolkit/controls/containers/line.h"

#include "toolkit/core/colors.h"
#include "toolkit/core/control_impl.h"

#include <QFrame>

namespace VUVUre {

/// A line across or down. A form gives it an orientation as Qt's own line takes it, and says nothing in the log.
class LineQt : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)

public:
    Qt::Orientation orientation() const { return frameShape() == VLine ? Qt::Vertical : Qt::Horizontal; }
    void setOrientation(Qt::Orientation orientation) { setFrameShape(orientation == Qt::Vertical ? VLine : HLine); }
};

class Line::impl : public ControlImpl<Line, LineQt>
{
public:
    explicit impl(Line& owner)
        : ControlImpl(owner)
    {
        widget()->setFrameShadow(QFrame::Plain);
    }
};

Line::Line()
    : BaseGUIObject(ControlType::Line)
    , d(*this)
{}

void Line::SetLineColor(unsigned int color)
{
    d->withWidget(setPaletteColor, QPalette::WindowText, color);
}

QWidget* Line::GetWndPtr() const
{
    return d->widget();
}

bool Line::Create(QWidget* parent)
{
    return d->Create(parent);
}

std::shared_ptr<BaseImplQt> Line::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre

#include "line.moc"
