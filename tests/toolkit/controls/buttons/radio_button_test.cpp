/*
 * Checks a radio button for the signals that clicks cause, for the way a picture and a text
 * exclude each other, and for a handler that destroys the control. Input goes to the Qt widget
 * while results are read from the control, the widget and a signal log. Clicked comes before
 * CheckedByClick, and several expectations rest on that order.
 */
#include "tests/support/pictures.h"
#include "tests/support/qt.h"
#include "tests/toolkit/support/form.h"
#include "tests/toolkit/support/signal_log.h"
#include "toolkit/controls/buttons/radio_button.h"

#include <QRadioButton>

namespace VUVUre {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(RadioButton, ReportsEachClickAndWhetherItWasTurnedOnSinceTheLast)
{
    test::Form form = test::Form::fromGallery("radio_buttons");
    form.show();
    const auto first = form.control<RadioButton>("first");
    const auto second = form.control<RadioButton>("second");
    test::SignalLog log;
    log.watch(second->Clicked, "clicked").watch(second->CheckedByClick, "checked");
    const auto click = [&] {
        QTest::keyClick(form.widget("second"), Qt::Key_Space);
        return log.take();
    };

    EXPECT_THAT(click(), ElementsAre("clicked", "checked"));
    EXPECT_FALSE(first->Checked());
    // The button is already on, so this click turns nothing on and only the plain signal comes.
    EXPECT_THAT(click(), ElementsAre("clicked"));

    first->SetCheck();
    EXPECT_FALSE(second->Checked());
    // Turning the button on from code is silent, but the next click still reports "checked",
    // because the button had gone off since the click before.
    second->SetCheck();
    EXPECT_THAT(log.take(), IsEmpty());
    EXPECT_THAT(click(), ElementsAre("clicked", "checked"));
}

TEST(RadioButton, PictureReplacesTheTextEvenWhenUnreadable)
{
    test::Placed<RadioButton, QRadioButton> radio;
    radio->MoveWindow(0, 0, 100, 20, false);
    const QByteArray png = test::pictureFile({8, 8});

    radio->SetText(L"Text");
    radio->LoadPicture(test::bytesOf(png), png.size(), ImageTypes::Png, ScalePicture::ToSize, 0);
    EXPECT_EQ(radio->GetText(), L"");
    // The 8 by 8 picture gets the full 100 by 20 of the control, so this scaling does not keep the
    // proportions.
    EXPECT_EQ(radio.widget->iconSize(), QSize(100, 20));

    // Setting a text afterwards does not remove the picture; the exclusion works in one direction.
    radio->SetText(L"Text");
    EXPECT_FALSE(radio.widget->icon().isNull());

    // A file that cannot be read still clears the text, and the earlier picture goes as well.
    radio->LoadPicture(L"missing.png", ScalePicture::Unchanged, 0);
    EXPECT_EQ(radio->GetText(), L"");
    EXPECT_TRUE(radio.widget->icon().isNull());
}

TEST(RadioButton, HandlerMayDestroyTheControl)
{
    test::Placed<RadioButton, QRadioButton> radio;
    test::SignalLog log;
    radio->Clicked.connect([&] { radio.control.reset(); });
    log.watch(radio->CheckedByClick, "too late");

    radio.widget->click();

    // The widget keeps the state that the click gave it, although the control went in the middle
    // of the emission.
    EXPECT_TRUE(radio.widget->isChecked());
    EXPECT_THAT(log.take(), IsEmpty());
}

} // namespace
} // namespace VUVUre
