/*
 * Wraps a QGroupBox as a control with a title, and replaces the usual way of showing it by one
 * that repaints at once.
 */
#include "toolkit/controls/containers/group_box.h"

#include "toolkit/core/control_impl.h"
#include "toolkit/core/strings.h"

#include <QGroupBox>

namespace VUVUre {

class GroupBoxQt : public QGroupBox
{
    Q_OBJECT
};

class GroupBox::impl : public ControlImpl<GroupBox, GroupBoxQt>
{
public:
    using ControlImpl::ControlImpl;

    /// What the box covers is always painted at once.
    void Show(bool show, bool /*repaint*/) override
    {
        requireWidget().setVisible(show);
        withWidget([](QWidget& box) {
            // A hidden box paints nothing, so the parent has to redraw the area it leaves.
            // geometry() is in the parent's coordinates, as repaint() expects there. A box without
            // a parent can only repaint itself.
            if (QWidget* parent = box.parentWidget())
                parent->repaint(box.geometry());
            else
                box.repaint();
        });
    }
};

GroupBox::GroupBox()
    : BaseGUIObject(ControlType::GroupBox)
    , d(*this)
{}

void GroupBox::SetText(const std::wstring& text)
{
    d->withWidget(&QGroupBox::setTitle, toQString(text));
}

std::wstring GroupBox::GetText() const
{
    return toWString(d->withWidget(&QGroupBox::title));
}

void GroupBox::SetColors(unsigned long, unsigned long) {}

std::shared_ptr<BaseImplQt> GroupBox::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre

#include "group_box.moc"
