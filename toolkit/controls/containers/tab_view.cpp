/*
 * Runs a QTabWidget as a set of pages with tabs and reports each change of the current one.
 * Stepping to a neighbouring tab is built on the public count and index methods, so a derived
 * class that overrides SetCurrentIndex() sees those steps too.
 */
#include "toolkit/controls/containers/tab_view.h"

#include "toolkit/controls/containers/pages.h"
#include "toolkit/core/control_impl.h"
#include "toolkit/core/strings.h"

#include <QTabWidget>

namespace VUVUre {
namespace {

QString untilZero(const QString& text)
{
    // Without a zero character indexOf() gives -1, and left(-1) answers the whole text. With one
    // at position 2, the first two characters are left.
    return text.left(text.indexOf(QChar::Null));
}

} // namespace

class TabViewQt : public QTabWidget
{
    Q_OBJECT
};

class TabView::impl : public ControlImpl<TabView, TabViewQt>
{
public:
    explicit impl(TabView& owner)
        : ControlImpl(owner)
    {
        forwardSignal(&QTabWidget::currentChanged, &TabView::CurrentChanged);
    }
};

TabView::TabView()
    : BaseGUIObject(ControlType::TabView)
    , d(*this)
{}

int TabView::GetItemCount() const
{
    return d->withWidget(&QTabWidget::count);
}

void TabView::SetCurrentIndex(int index)
{
    d->withWidget(&QTabWidget::setCurrentIndex, index);
}

int TabView::GetCurrentIndex() const
{
    return d->withWidgetOr(-1, &QTabWidget::currentIndex);
}

void TabView::ActivateNextTab()
{
    // Without pages the count is 0, and the remainder below would divide by it. With 3 tabs, the
    // step from index 2 is 3 % 3, which is 0.
    if (const int count = GetItemCount())
        SetCurrentIndex((GetCurrentIndex() + 1) % count);
}

void TabView::ActivatePreviousTab()
{
    // Adding the count keeps the number from going negative: with 3 tabs, index 0 gives 2 % 3, the
    // last tab.
    if (const int count = GetItemCount())
        SetCurrentIndex((GetCurrentIndex() + count - 1) % count);
}

void TabView::SetTabText(int index, const std::wstring& text)
{
    d->withWidget(&QTabWidget::setTabText, index, untilZero(toQString(text)));
}

std::wstring TabView::GetTabText(int index) const
{
    return toWString(untilZero(d->withWidget(&QTabWidget::tabText, index)));
}

void TabView::EnablePage(int index, bool enable, bool recursive)
{
    enablePage(d->requireWidget().widget(index), enable, recursive);
}

std::shared_ptr<BaseImplQt> TabView::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre

#include "tab_view.moc"
