/*
 * Passes the settings of a Splitter on to a QSplitter and keeps no state of its own.
 */
#include "toolkit/controls/containers/splitter.h"

#include "toolkit/core/control_impl.h"

#include <QSplitter>

namespace VUVUre {

class SplitterQt : public QSplitter
{
    Q_OBJECT
};

class Splitter::impl : public ControlImpl<Splitter, SplitterQt>
{
public:
    using ControlImpl::ControlImpl;
};

Splitter::Splitter()
    : BaseGUIObject(ControlType::Splitter)
    , d(*this)
{}

void Splitter::SetDynamicResizing(bool dynamic)
{
    // When this is off, Qt shows only a line during the drag and resizes the panes on release.
    d->withWidget(&QSplitter::setOpaqueResize, dynamic);
}

bool Splitter::DynamicResizing() const
{
    return d->withWidget(&QSplitter::opaqueResize);
}

void Splitter::SetSizes(const std::list<int>& sizes)
{
    // Qt treats the sizes as shares of the room there is: 100 and 300 in a splitter of 800 become
    // about 200 and 600, if the panes' minimum sizes allow it.
    if (!sizes.empty())
        d->withWidget(&QSplitter::setSizes, QList<int>(sizes.begin(), sizes.end()));
}

void Splitter::SetHandleWidth(int width)
{
    d->withWidget(&QSplitter::setHandleWidth, width);
}

void Splitter::AddView(BaseGUIObject*) {}

std::vector<BaseGUIObject*> Splitter::GetViews() const
{
    return {};
}

std::shared_ptr<BaseImplQt> Splitter::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre

#include "splitter.moc"
