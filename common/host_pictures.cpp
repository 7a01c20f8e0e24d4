#include "common/host_pictures.h"

#include "common/screens.h"
#include "sdk/entries/skin.h"
#include "toolkit/controls/buttons/button.h"
#include "toolkit/controls/labels/label.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

using VUVUre::ImageTypes;
using VUVUre::ScalePicture;

namespace Common {
namespace {

/// Hands `use` the bytes of a PNG file of the icon, unless the host cannot make one.
template<typename Use>
void withIconFile(const std::wstring& name, int width, int height, QRgb color, Use use)
{
    const sdk::Bitmap bitmap(HostSkinImageRenderBitmap(name.c_str(), width, height, color));
    sdk::CodecBuffer bytes;
    int size = 0;
    if (bitmap && HostCodecEncodeBitmap(bitmap, bytes.out(), &size, 0, 0))
        use(bytes.get(), size);
}

} // namespace

void LoadPictureFromPdf(VUVUre::Label* label, const std::wstring& iconName)
{
    QLabel* widget = label ? label->GetWndPtr() : nullptr;
    if (!widget)
        return;

    const double ratio = GetCurScreenDevicePixelRatio();
    const QRect area = toQt(label->GetClientRect());
    const auto width = static_cast<int>(area.width() * ratio);
    const auto height = static_cast<int>(area.height() * ratio);
    withIconFile(iconName, width, height, sdk::kSkinIconColor, [&](const unsigned char* bytes, int size) {
        QPixmap picture;
        picture.loadFromData(bytes, static_cast<uint>(size));
        picture.setDevicePixelRatio(ratio);
        widget->setPixmap(picture);
    });
}

void LoadPictureFromPdf(VUVUre::BaseGUIObject* control, const std::wstring& iconName, int width, int height, QRgb color)
{
    if (!control || !control->GetPlatformWindow())
        return;

    withIconFile(iconName, width, height, color, [control](const unsigned char* bytes, int size) {
        if (auto* label = dynamic_cast<VUVUre::Label*>(control)) {
            label->LoadPicture(bytes, size, ImageTypes::Png, ScalePicture::Unchanged, 0);
        } else if (auto* button = dynamic_cast<VUVUre::Button*>(control)) {
            button->LoadPicture(bytes, size, ImageTypes::Png, ScalePicture::Unchanged, 0, true);
            button->Repaint();
        }
    });
}

void BrushFillRect(_t_ZT_BitmapDevice* device, int width, int height)
{
    if (QPainter* painter = HostBitmapDeviceGetPainter(device))
        painter->fillRect(0, 0, width, height, Qt::white);
}

} // namespace Common
