/*
 * Gives a ScrollArea its widget, a QScrollArea under a class of its own; the scrolling itself is
 * left entirely to Qt.
 */
#include "toolkit/controls/containers/scroll_area.h"

#include "toolkit/core/control_impl.h"

#include <QScrollArea>

namespace VUVUre {

class ScrollAreaQt : public QScrollArea
{
    Q_OBJECT
};

class ScrollArea::impl : public ControlImpl<ScrollArea, ScrollAreaQt>
{
public:
    using ControlImpl::ControlImpl;
};

ScrollArea::ScrollArea()
    : BaseGUIObject(ControlType::ScrollArea)
    , d(*this)
{}

std::shared_ptr<BaseImplQt> ScrollArea::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre

#include "scroll_area.moc"
