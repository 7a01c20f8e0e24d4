#include "tests/support/qt.h"
#include "tests/toolkit/support/form.h"
#include "tests/toolkit/support/signal_log.h"
#include "toolkit/controls/ranges/progress_bar.h"
#include "toolkit/controls/ranges/scroll_bar.h"
#include "toolkit/controls/ranges/slider.h"

#include <QScrollBar>
#include <QSlider>

namespace VUVUre {
namespace {

using testing::ElementsAre;

TEST(Slider, ReportsEachNewValueAndTheRelease)
{
    test::Form form = test::Form::fromGallery("ranges");
    form.show();
    const auto slider = form.control<Slider>("slider");
    auto* widget = form.widget<QSlider>("slider");
    slider->SetRange(0, 10);
    slider->SetValue(0);
    slider->SetLineSize(2);
    slider->SetPageSize(3);
    test::SignalLog log;
    log.watch(slider->ValueChanged, "value").watch(slider->SliderReleased, "released");

    QTest::keyClick(widget, Qt::Key_Right);
    QTest::keyClick(widget, Qt::Key_PageUp);
    QTest::mouseClick(widget, Qt::LeftButton);
    slider->SetValue(50);
    EXPECT_THAT(log.take(), ElementsAre("value(2)", "value(5)", "released", "value(10)"));

    form.destroyWidgets();
    slider->SetValue(3);
    EXPECT_EQ(slider->GetValue(), 0);
}

TEST(ScrollBar, PagesByOneAndRemembersItsColour)
{
    test::Placed<ScrollBar, QScrollBar> bar;
    test::SignalLog log;
    log.watch(bar->ValueChanged, "value");
    QTest::keyClick(bar.widget, Qt::Key_PageDown);
    EXPECT_THAT(log.take(), ElementsAre("value(1)"));

    EXPECT_EQ(bar->GetBackgroundColor(), -1);
    bar->SetBackgroundColor(0x00FF00);
    EXPECT_EQ(bar.widget->palette().color(bar.widget->backgroundRole()), QColor(Qt::green));
    delete bar.widget;
    bar->SetBackgroundColor(0xFF0000);
    EXPECT_EQ(bar->GetBackgroundColor(), 0x00FF00);
}

TEST(ProgressBar, RefusesValuesOutsideItsRange)
{
    test::Placed<ProgressBar> bar;
    EXPECT_TRUE(bar->SetValue(100));
    EXPECT_FALSE(bar->SetValue(101));
    EXPECT_FALSE(bar->SetValue(-1));
    EXPECT_EQ(bar->GetValue(), 100);

    delete bar.widget;
    EXPECT_FALSE(bar->SetValue(0));
    EXPECT_EQ(bar->GetMaximum(), 0);
}

TEST(ProgressBar, ANewRangeMovesTheValueOnlyWithinTheOldOne)
{
    const std::tuple<int, int, std::vector<std::string>> cases[] = {
        {20, 50, {"value(20)"}}, {200, 300, {}}, {0, 60, {}}};
    for (const auto& [minimum, maximum, signalsSeen] : cases) {
        test::Placed<ProgressBar> bar;
        bar->SetValue(10);
        test::SignalLog log;
        log.watch(bar->ValueChanged, "value");

        bar->SetRange(minimum, maximum);
        EXPECT_EQ(log.take(), signalsSeen) << minimum;
        EXPECT_EQ(bar->GetMinimum(), minimum);
        EXPECT_EQ(bar->GetMaximum(), maximum);
    }
}

} // namespace
} // namespace VUVUre
