/*
 * Loads one form with tabs, a stack, a splitter, a scroll area and other containers, and checks
 * the controls against the widgets of that form. Page switches, sizes and colours are set through
 * the controls and then read from Qt or from grabbed pixels. The last test destroys the widgets
 * and shows which calls then answer a neutral value and which throw.
 */
#include "tests/support/log_lines.h"
#include "tests/support/qt.h"
#include "tests/toolkit/support/form.h"
#include "tests/toolkit/support/signal_log.h"
#include "toolkit/controls/containers/child_dialog.h"
#include "toolkit/controls/containers/group_box.h"
#include "toolkit/controls/containers/line.h"
#include "toolkit/controls/containers/scroll_area.h"
#include "toolkit/controls/containers/splitter.h"
#include "toolkit/controls/containers/stacked_dialog.h"
#include "toolkit/controls/containers/tab_view.h"
#include "toolkit/core/exception.h"

#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>

namespace VUVUre {
namespace {

using namespace std::string_literals;

class Containers : public testing::Test
{
protected:
    Containers() { form.show(); }

    QColor colorInMiddleOf(const QString& name) const
    {
        const QImage picture = form.widget(name)->grab().toImage();
        return picture.pixelColor(picture.width() / 2, picture.height() / 2);
    }

    // The form must stay ahead of the controls below, which are looked up in it while the members
    // are initialised in this order.
    test::Form form = test::Form::fromGallery("containers");
    const std::shared_ptr<TabView> tabs = form.control<TabView>("tabs");
    const std::shared_ptr<StackedDialog> stack = form.control<StackedDialog>("stack");
    const std::shared_ptr<Splitter> splitter = form.control<Splitter>("splitter");
};

TEST_F(Containers, TabsSwitchByClickAndWrapAround)
{
    test::SignalLog log;
    log.watch(tabs->CurrentChanged, "page");
    QTabBar* bar = form.widget<QTabWidget>("tabs")->tabBar();

    // With three pages the click gives 2, the next page wraps to 0, the previous one wraps back to
    // 2, and one more step gives 1. Index 7 does not exist and is ignored without a signal.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    tabs->ActivateNextTab();
    tabs->ActivatePreviousTab();
    tabs->ActivatePreviousTab();
    tabs->SetCurrentIndex(7);
    EXPECT_THAT(log.take(), testing::ElementsAre("page(2)", "page(0)", "page(2)", "page(1)"));

    // The s suffix keeps the characters behind the null in the string, so the control really
    // receives them. The title ends at the null.
    tabs->SetTabText(0, L"Общие\0cut"s);
    EXPECT_EQ(tabs->GetTabText(0), L"Общие");
    EXPECT_EQ(tabs->GetTabText(1), L"Advanced");
    EXPECT_EQ(tabs->GetTabText(9), L"");
}

TEST_F(Containers, OnlyARecursiveSwitchReachesEachWidgetOfAPage)
{
    // There is no page 5, and the call must not affect another page.
    tabs->EnablePage(5, false, true);
    EXPECT_TRUE(form.widget("first")->isEnabled());

    tabs->EnablePage(0, false, true);
    // The recursive call disabled "first" in its own right, so enabling the page alone does not
    // bring it back.
    tabs->EnablePage(0, true, false);
    EXPECT_TRUE(form.widget("general")->isEnabled());
    EXPECT_FALSE(form.widget("first")->isEnabled());

    // Without recursion the child is disabled just through its page and returns together with it.
    stack->EnablePage(0, false, false);
    EXPECT_FALSE(form.widget("onFront")->isEnabled());
    stack->EnablePage(0, true, false);
    EXPECT_TRUE(form.widget("onFront")->isEnabled());
}

TEST_F(Containers, AStackShowsOneOfItsPages)
{
    auto* page = new QWidget;
    // Position 9 is past the end, so the page is appended behind the two existing ones and gets 2.
    EXPECT_EQ(stack->InsertChildDialog(9, page), 2);
    stack->SetCurrentIndex(2);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(form.widget("front")->isVisible());
    EXPECT_EQ(stack->GetPage(1), form.widget("back"));
    EXPECT_EQ(stack->GetPage(-1), nullptr);
    EXPECT_EQ(stack->GetPage(3), nullptr);
}

TEST_F(Containers, ASplitterKeepsItsSizesForAnEmptyList)
{
    const auto* widget = form.widget<QSplitter>("splitter");
    // Collapsing the first part gives an uneven state that would visibly change if the empty list
    // below reset the sizes.
    splitter->SetSizes({0, 1});
    EXPECT_EQ(widget->sizes().first(), 0);
    const QList<int> sizes = widget->sizes();
    splitter->SetSizes({});
    EXPECT_EQ(widget->sizes(), sizes);
}

TEST_F(Containers, TheFormFillsAScrollArea)
{
    const auto* area = qobject_cast<QScrollArea*>(form.control<ScrollArea>("scrollArea")->GetPlatformWindow());
    EXPECT_EQ(area->widget(), form.widget("content"));
}

TEST_F(Containers, ColoursAreOpaqueWhateverTheirAlpha)
{
    const auto panel = form.control<ChildDialog>("back");
    // -1 means that no colour has been set.
    EXPECT_EQ(panel->BackgroundColor(), -1);
    panel->SetBackgroundColor(0x00FF0000);
    // The value comes back with the alpha of zero that it was given, yet the panel is painted in
    // solid red.
    EXPECT_EQ(panel->BackgroundColor(), 0x00FF0000);
    EXPECT_EQ(colorInMiddleOf("back"), QColor(Qt::red));

    form.control<Line>("line")->SetLineColor(0x000000FF);
    EXPECT_EQ(colorInMiddleOf("line"), QColor(Qt::blue));
}

TEST(Line, TakesTheOrientationOfItsFormWithoutAWordInTheLog)
{
    // The capture has to start before the form is loaded, because messages about the orientation
    // would come during loading.
    const test::LogLines log;
    const test::Form form = test::Form::fromGallery("containers");

    EXPECT_EQ(form.widget<QFrame>("line")->frameShape(), QFrame::HLine);
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

TEST_F(Containers, WithoutTheirWidgetsTheyAreNeutralOrThrow)
{
    const auto group = form.control<GroupBox>("group");
    EXPECT_EQ(group->GetText(), L"Options");
    // Hiding the group hides its children too, even without recursion.
    group->Show(false, false);
    EXPECT_FALSE(form.widget("first")->isVisible());
    // The shared pointers keep the controls alive beyond their widgets, so the calls below reach
    // controls with nothing behind them.
    form.destroyWidgets();

    tabs->ActivateNextTab();
    tabs->ActivatePreviousTab();
    splitter->SetSizes({1, 2});
    EXPECT_EQ(tabs->GetCurrentIndex(), -1);
    // The stack answers 0 here, unlike the tabs with their -1, so 0 does not prove that a page
    // exists.
    EXPECT_EQ(stack->GetCurrentIndex(), 0);
    EXPECT_FALSE(splitter->DynamicResizing());
    EXPECT_EQ(group->GetText(), L"");
    EXPECT_THROW(tabs->EnablePage(0, true, true), AgnosticUIException);
    EXPECT_THROW(stack->GetPage(0), AgnosticUIException);
    EXPECT_THROW(group->Show(true, true), AgnosticUIException);
}

} // namespace
} // namespace VUVUre
