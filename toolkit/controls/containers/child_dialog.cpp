/*
 * Provides a plain panel whose background colour can be set and read back. The colour is kept
 * beside the widget and not read from its palette, so it can still be answered when the widget is
 * gone.
 */
#include "toolkit/controls/containers/child_dialog.h"

#include "toolkit/core/colors.h"
#include "toolkit/core/control_impl.h"

#include <QWidget>

namespace VUVUre {

class ChildDialogQt : public QWidget
{
    Q_OBJECT
};

class ChildDialog::impl : public ControlImpl<ChildDialog, ChildDialogQt>
{
public:
    using ControlImpl::ControlImpl;

    int backgroundColor = kColorNotSet;
};

ChildDialog::ChildDialog()
    : BaseGUIObject(ControlType::ChildDialog)
    , d(*this)
{}

void ChildDialog::SetVisible(bool show)
{
    d->Show(show, true);
}

void ChildDialog::SetBackgroundColor(int rgb)
{
    d->withWidget([&](QWidget& panel) {
        // Stored inside the call, so a colour counts as set only if there was a widget to take it.
        d->backgroundColor = rgb;
        // A page would otherwise take the role of its container.
        panel.setBackgroundRole(QPalette::Window);
        fillBackground(panel, static_cast<QRgb>(rgb));
    });
}

int ChildDialog::BackgroundColor() const
{
    return d->backgroundColor;
}

std::shared_ptr<BaseImplQt> ChildDialog::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre

#include "child_dialog.moc"
