#include "common/host_pictures.h"
#include "devhost/core/bitmaps.h"
#include "tests/support/dense_screen.h"
#include "tests/support/test_host.h"
#include "toolkit/controls/buttons/button.h"
#include "toolkit/controls/labels/label.h"

#include <QBitmap>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace Common {
namespace {

constexpr wchar_t kIcon[] = L"AI_Explain_16";

bool hasColor(const QPixmap& picture, const QColor& color)
{
    return picture.createMaskFromColor(color).toImage() != picture.createMaskFromColor(QColor(1, 2, 3)).toImage();
}

class HostPicturesTest : public test::HostTest
{
protected:
    HostPicturesTest() { label.Create(&window); }

    QPixmap labelPicture() const { return label.GetWndPtr()->pixmap(Qt::ReturnByValue); }

    QWidget window;
    VUVUre::Label label;
};

TEST_F(HostPicturesTest, IconFillsALabelAtTheScreensDensity)
{
    if (!test::isOnDenseScreen())
        return;

    label.GetWndPtr()->resize(30, 20);
    LoadPictureFromPdf(&label, kIcon);
    LoadPictureFromPdf(&label, L"no such icon");
    LoadPictureFromPdf(nullptr, kIcon);
    EXPECT_EQ(labelPicture().size(), QSize(60, 40));
    EXPECT_EQ(labelPicture().devicePixelRatio(), 2);
}

TEST_F(HostPicturesTest, LabelsAndButtonsGetTheIconInItsColour)
{
    LoadPictureFromPdf(&label, kIcon, 48, 48, qRgb(255, 0, 0));
    EXPECT_EQ(labelPicture().size(), QSize(48, 48));
    EXPECT_TRUE(hasColor(labelPicture(), Qt::red));

    VUVUre::Button button;
    button.Create(&window);
    LoadPictureFromPdf(&button, kIcon, 48, 48, qRgb(0, 0, 255));
    EXPECT_TRUE(hasColor(window.findChild<QPushButton*>()->icon().pixmap(48), Qt::blue));
}

TEST_F(HostPicturesTest, BrushWhitensTheCornerOfADevice)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::black);
    _t_ZT_BitmapDevice device;
    BrushFillRect(&device, 4, 4);

    QPainter painter(&image);
    device.painter = &painter;
    BrushFillRect(&device, 3, 2);
    EXPECT_EQ(image.pixelColor(2, 1), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::black));
}

} // namespace
} // namespace Common
