/*
 * Shows one of several pages through a QStackedWidget, which alone knows the pages and the current
 * index.
 */
#include "toolkit/controls/containers/stacked_dialog.h"

#include "toolkit/controls/containers/pages.h"
#include "toolkit/core/control_impl.h"

#include <QStackedWidget>

namespace VUVUre {

class StackedDialogQt : public QStackedWidget
{
    Q_OBJECT
};

class StackedDialog::impl : public ControlImpl<StackedDialog, StackedDialogQt>
{
public:
    using ControlImpl::ControlImpl;
};

StackedDialog::StackedDialog()
    : BaseGUIObject(ControlType::StackedDialog)
    , d(*this)
{}

void StackedDialog::SetCurrentIndex(int index)
{
    d->withWidget(&QStackedWidget::setCurrentIndex, index);
}

int StackedDialog::GetCurrentIndex() const
{
    return d->withWidget(&QStackedWidget::currentIndex);
}

QWidget* StackedDialog::GetPage(int index) const
{
    // A missing widget throws here, so that null can only mean a missing page.
    return d->requireWidget().widget(index);
}

int StackedDialog::InsertChildDialog(int index, QWidget* page)
{
    // Qt appends the page when the index is out of range: with 3 pages, 10 answers 3. A page put
    // at or before the current one raises the current index, and the same page stays in view.
    return page ? d->withWidget(&QStackedWidget::insertWidget, index, page) : -1;
}

void StackedDialog::AddChildDialog(ChildDialog*) {}

void StackedDialog::EnablePage(int index, bool enable, bool recursive)
{
    enablePage(d->requireWidget().widget(index), enable, recursive);
}

std::shared_ptr<BaseImplQt> StackedDialog::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre

#include "stacked_dialog.moc"
