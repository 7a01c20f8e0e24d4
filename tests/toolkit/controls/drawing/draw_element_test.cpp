/*
 * Draws on a pad with simulated mouse events and compares two views of the result: the exported
 * image and the picture on screen. Finished strokes appear in both, while a background image and
 * the border appear on screen alone. The pad is fixed at 100 by 60 pixels, so the coordinates in
 * the tests can be read directly.
 */
#include "tests/support/qt.h"
#include "tests/toolkit/support/form.h"
#include "toolkit/controls/drawing/draw_element.h"

#include <QMouseEvent>

namespace VUVUre {
namespace {

class DrawingPad : public testing::Test
{
protected:
    DrawingPad() { pad.widget->resize(100, 60); }

    void drawCorner(Qt::MouseButton button, QPoint from, QPoint via, QPoint to) const
    {
        QTest::mousePress(pad.widget, button, {}, from);
        // The move is built by hand so that it carries the held button, which is how a drag
        // differs from plain hovering.
        QMouseEvent move(QEvent::MouseMove, via, Qt::NoButton, button, {});
        QCoreApplication::sendEvent(pad.widget, &move);
        QTest::mouseRelease(pad.widget, button, {}, to);
    }

    test::Placed<DrawElement> pad;
};

TEST_F(DrawingPad, AClickLeavesADotOnceItIsFinished)
{
    QTest::mousePress(pad.widget, Qt::LeftButton, {}, {20, 20});
    // A stroke counts once the button is released; until then there is no image at all.
    EXPECT_EQ(pad->GetImage(), nullptr);
    QTest::mouseRelease(pad.widget, Qt::LeftButton, {}, {20, 20});

    const auto image = pad->GetImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), QSize(100, 60));
    EXPECT_EQ(image->pixelColor(21, 21), QColor(Qt::black));
    // The dot reaches (21, 21) but ends before five pixels to the right, so it is small.
    EXPECT_EQ(image->pixelColor(25, 20), QColor(Qt::white));
}

TEST_F(DrawingPad, StrokesKeepTheirColoursUntilAllAreRecoloured)
{
    drawCorner(Qt::LeftButton, {10, 10}, {10, 50}, {40, 50});
    pad->SetLineColor(0x00FF0000);
    // The right button draws as well. The point (75, 50) checked below lies on the lower leg of
    // this corner, which runs from x 60 to 90.
    drawCorner(Qt::RightButton, {60, 10}, {60, 50}, {90, 50});
    EXPECT_EQ(pad->GetImage()->pixelColor(10, 30), QColor(Qt::black));
    EXPECT_EQ(pad->GetImage()->pixelColor(75, 50), QColor(Qt::red));

    // This recolours the finished strokes but not the colour for new ones, which stays red and
    // reads back with full alpha.
    pad->UpdateLinesColor(0x0000FF);
    EXPECT_EQ(pad->GetImage()->pixelColor(10, 30), QColor(Qt::blue));
    EXPECT_EQ(pad->GetImage()->pixelColor(75, 50), QColor(Qt::blue));
    EXPECT_EQ(pad->GetLineColor(), 0xFFFF0000);
}

TEST_F(DrawingPad, BackgroundAndBorderAreShownButNotExported)
{
    QImage background(10, 10, QImage::Format_RGB32);
    background.fill(Qt::green);
    // The 10 by 10 image covers x 70 to 79 and y 10 to 19, so the sample at (75, 15) falls inside
    // it.
    pad->DrawImage(&background, 70, 10);
    // Without a stroke there would be no exported image to compare with.
    QTest::mouseClick(pad.widget, Qt::LeftButton, {}, {20, 20});

    const QImage shown = pad.widget->grab().toImage();
    EXPECT_EQ(shown.pixelColor(75, 15), QColor(Qt::green));
    for (const QPoint edge : {QPoint(0, 30), QPoint(99, 30)})
        EXPECT_NE(shown.pixelColor(edge), QColor(Qt::white));
    EXPECT_EQ(pad->GetImage()->pixelColor(75, 15), QColor(Qt::white));
    EXPECT_EQ(pad->GetImage()->pixelColor(0, 30), QColor(Qt::white));

    // Resetting takes away the background together with the strokes.
    pad->ResetImage();
    EXPECT_EQ(pad->GetImage(), nullptr);
    EXPECT_EQ(pad.widget->grab().toImage().pixelColor(75, 15), QColor(Qt::white));

    delete pad.widget;
    pad->ResetImage();
    EXPECT_EQ(pad->GetImage(), nullptr);
}

} // namespace
} // namespace VUVUre
