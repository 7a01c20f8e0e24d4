#include "toolkit/controls/drawing/draw_element.h"

#include "toolkit/controls/drawing/draw_element_qt.h"
#include "toolkit/core/control_impl.h"

namespace VUVUre {

class DrawElement::impl : public ControlImpl<DrawElement, DrawElementQt>
{
public:
    using ControlImpl::ControlImpl;
};

DrawElement::DrawElement()
    : BaseGUIObject(ControlType::DrawElement)
    , d(*this)
{}

std::unique_ptr<QImage> DrawElement::GetImage() const
{
    return d->withWidget(&DrawElementQt::getImage);
}

void DrawElement::ResetImage()
{
    d->withWidget(&DrawElementQt::clearImage);
}

void DrawElement::DrawImage(const QImage* image, int x, int y)
{
    if (image)
        d->withWidget(&DrawElementQt::setBackground, *image, QPoint(x, y));
}

void DrawElement::SetBorder(bool border)
{
    d->withWidget(&DrawElementQt::setBorder, border);
}

bool DrawElement::IsSetBorder() const
{
    return d->withWidget(&DrawElementQt::hasBorder);
}

void DrawElement::SetLineColor(RGBColor color)
{
    d->withWidget(&DrawElementQt::setLineColor, QColor(color));
}

RGBColor DrawElement::GetLineColor() const
{
    return d->withWidget([](const DrawElementQt& pad) { return pad.lineColor().rgb(); });
}

void DrawElement::UpdateLinesColor(RGBColor color)
{
    d->withWidget(&DrawElementQt::recolorStrokes, QColor(color));
}

bool DrawElement::Create(QWidget* parent)
{
    return d->Create(parent);
}

std::shared_ptr<BaseImplQt> DrawElement::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre
