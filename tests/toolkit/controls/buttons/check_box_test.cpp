/*
 * Drives a check box control through its own setters and through simulated keys and clicks on the
 * Qt widget behind it, then compares what the two report. Signals go into a log that take() reads
 * and empties, so a check sees what happened since the last one. The control and its widget have
 * separate lifetimes, and two tests destroy one of them and go on using the other.
 */
#include "tests/support/qt.h"
#include "tests/toolkit/support/form.h"
#include "tests/toolkit/support/signal_log.h"
#include "toolkit/controls/buttons/check_box.h"
#include "toolkit/core/exception.h"

#include <QCheckBox>

#include <gmock/gmock.h>

namespace VUVUre {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(CheckBox, OnlyTheUserEmitsClicked)
{
    test::Form form(test::widgetXml("QCheckBox", "box", test::textProperty("text", "Größe 𝄞")));
    form.show();
    const auto box = form.control<CheckBox>("box");
    test::SignalLog log;
    log.watch(box->Clicked, "clicked");
    EXPECT_EQ(box->GetText(), L"Größe 𝄞");

    // The setter must change the state without a signal. It also makes the space key below turn
    // the box off, so the final Unchecked shows that the key acted on the state set here.
    box->SetCheck(CheckBoxStates::Checked);
    EXPECT_THAT(log.take(), IsEmpty());

    QTest::keyClick(form.widget("box"), Qt::Key_Space);
    EXPECT_THAT(log.take(), ElementsAre("clicked"));
    EXPECT_EQ(box->GetCheck(), CheckBoxStates::Unchecked);
}

TEST(CheckBox, IsIndeterminateOnlyWithThreeStates)
{
    test::Placed<CheckBox> box;
    // Starting from Checked shows that the refused third state leaves the old one in place instead
    // of clearing it.
    box->SetCheck(CheckBoxStates::Checked);
    box->SetCheck(CheckBoxStates::Indeterminate);
    EXPECT_EQ(box->GetCheck(), CheckBoxStates::Checked);

    box->SetTristate(true);
    box->SetCheck(CheckBoxStates::Indeterminate);
    EXPECT_EQ(box->GetCheck(), CheckBoxStates::Indeterminate);

    // A value outside the enumeration gives Unchecked even while the third state is allowed and
    // current.
    box->SetCheck(static_cast<CheckBoxStates>(7));
    EXPECT_EQ(box->GetCheck(), CheckBoxStates::Unchecked);
}

TEST(CheckBox, WrappedTextTakesFurtherLinesThatCanBeClicked)
{
    test::Placed<CheckBox> box;
    const int line = box.widget->fontMetrics().height();
    box->SetText(L"one two three four five six seven");
    box->MoveWindow(0, 0, 6 * line, 4 * line, false);
    box.show();

    // With a line height of 16 the box is 96 by 64 and this strip covers y 44 to 60. A single
    // centred line would take about 24 to 40, so the strip stays empty until the text wraps.
    const QRect lowerLines(0, 3 * line - line / 4, 6 * line, line);
    const QImage unwrapped = box.widget->grab(lowerLines).toImage();
    QTest::mouseClick(box.widget, Qt::LeftButton, {}, lowerLines.center());
    EXPECT_EQ(box->GetCheck(), CheckBoxStates::Unchecked);

    box->SetWrap(true);
    EXPECT_NE(box.widget->grab(lowerLines).toImage(), unwrapped);
    QTest::mouseClick(box.widget, Qt::LeftButton, {}, lowerLines.center());
    EXPECT_EQ(box->GetCheck(), CheckBoxStates::Checked);
}

TEST(CheckBox, WithoutItsWidgetIgnoresSettersAndAnswersNeutralValues)
{
    test::Placed<CheckBox> box;
    delete box.widget;

    box->SetText(L"text");
    box->SetCheck(CheckBoxStates::Checked);
    box->SetWrap(true);
    EXPECT_EQ(box->GetText(), L"");
    EXPECT_EQ(box->GetCheck(), CheckBoxStates::Unchecked);
    EXPECT_THROW(box->IdealSize(), AgnosticUIException);
}

TEST(CheckBox, WidgetWorksOnAfterAHandlerDestroysTheControl)
{
    test::Placed<CheckBox, QCheckBox> box;
    test::SignalLog log;
    // The handler frees the control while its signal is still being emitted. The log is connected
    // after it and so must not be reached any more.
    box->Clicked.connect([&] { box.control.reset(); });
    log.watch(box->Clicked, "too late");

    box.widget->click();
    EXPECT_EQ(box.control, nullptr);
    box.widget->click();
    // The first click turned the widget on and the second turned it off, so both took effect
    // without the control.
    EXPECT_FALSE(box.widget->isChecked());
    EXPECT_THAT(log.take(), IsEmpty());
}

TEST(Gallery, CheckBoxesInEveryState)
{
    test::Form form = test::Form::fromGallery("check_boxes");
    form.control<CheckBox>("mixed")->SetCheck(CheckBoxStates::Indeterminate);
    const auto wrapped = form.control<CheckBox>("wrapped");
    // The ideal size has to be measured before wrapping is on. An ideal of 90 by 20 gives a
    // maximum of 60 by 40 and a minimum height of 40, which forces two lines and fixes the height.
    const Size ideal = wrapped->IdealSize();
    wrapped->SetWrap(true);
    wrapped->SetMinimumHeight(2 * ideal.height);
    wrapped->SetMaximumSize({2 * ideal.width / 3, 2 * ideal.height});
    form.show();

    EXPECT_EQ(form.widget("wrapped")->height(), 2 * ideal.height);
    form.savePicture("check_boxes_filled");
}

} // namespace
} // namespace VUVUre
