#include "extractor/common_utils.h"
#include "sdk/entries/bitmaps.h"
#include "sdk/entries/codecs.h"
#include "sdk/entries/geometry.h"
#include "sdk/entries/page_objects.h"
#include "sdk/entries/pdf_objects.h"
#include "sdk/strings.h"

namespace aiass_extrator {
namespace {

using Rect = __ZT_FloatRect__;

sdk::ByteString firstFilterOf(_t_ZPD_Object* stream)
{
    sdk::ByteString name;
    _t_ZPD_Object* dict = HostPdfObjectGetDict(stream);
    _t_ZPD_Object* filter = HostPdfDictGetElement(dict, "Filter");
    if (!filter) {
        HostPdfDictGetString(dict, "Filter", name.out());
        if (HostByteStringIsEmpty(name))
            HostByteStringSetText(name, "FlateDecode");
        return name;
    }

    const sdk::PdfObjectType type = HostPdfObjectGetType(filter);
    if (type == sdk::PdfObjectType::Array) {
        _t_ZPD_Object* filters = HostPdfObjectGetArray(filter);
        if (HostPdfArrayGetCount(filters) > 0)
            HostPdfArrayGetString(filters, 0, name.out());
    } else if (type == sdk::PdfObjectType::String || type == sdk::PdfObjectType::Name) {
        HostPdfObjectGetString(filter, name.out());
    }
    return name;
}

bool filterNeedsResources(_t_ZPD_Object* stream)
{
    const sdk::ByteString filter = firstFilterOf(stream);
    return HostByteStringEqual(filter, sdk::ByteString("JBIG2Decode"))
           || HostByteStringEqual(filter, sdk::ByteString("JPXDecode"));
}

/// Null when the image cannot be loaded.
sdk::Bitmap bitmapOf(_t_ZPD_Image* image, _t_ZPD_Object* resources)
{
    sdk::DibSource source;
    sdk::DibSource mask;
    if (!CommonUtils::GetBitmapAndMask(image, *source.out(), *mask.out(), resources) || !source)
        return {};
    sdk::Bitmap bitmap(HostBitmapNew());
    HostBitmapLoadSource(bitmap, source);
    return bitmap;
}

/// The pixels under \p clip, of a bitmap that covers \p box.
sdk::IntRect pixelsUnder(Rect clip, Rect box, _t_ZT_Bitmap* bitmap)
{
    const auto scale = [](double pixels, double units) { return static_cast<float>(pixels / units); };
    const float scaleX = scale(HostBitmapGetWidth(bitmap), HostFloatRectGetWidth(box));
    const float scaleY = scale(HostBitmapGetHeight(bitmap), HostFloatRectGetHeight(box));

    const float left = (clip.left - box.left) * scaleX - 0.5F;
    const float bottom = (clip.bottom - box.bottom) * scaleY - 0.5F;
    const float right = HostFloatRectGetWidth(clip) * scaleX + left + 0.5F;
    const float top = HostFloatRectGetHeight(clip) * scaleY + bottom + 0.5F;
    return {CommonUtils::truncated(left), CommonUtils::truncated(top), CommonUtils::truncated(right),
            CommonUtils::truncated(bottom)};
}

std::wstring imageFileInBase64(_t_ZT_Bitmap* bitmap)
{
    sdk::CodecBuffer file;
    int size = 0;
    if (!HostCodecEncodeBitmap(bitmap, file.out(), &size, 0, 0))
        return {};
    const sdk::ByteString bytes({reinterpret_cast<const char*>(file.get()), static_cast<std::size_t>(size)});
    const sdk::Base64Encoder encoder(HostBase64EncoderNew(sdk::kBase64Padding));
    return sdk::wideResult(HostBase64EncoderEncodeToWide, encoder, bytes);
}

} // namespace

std::vector<ImageData> CommonUtils::GenerateImageContent(const std::vector<ContentElementInfo>& contents,
                                                         const PageInfo& info, const ExtratorPara& para)
{
    std::vector<ImageData> pictures;
    const Rect region = toPageSpace(info, para.region);

    for (const ContentElementInfo& content : contents) {
        _t_ZPD_PageObject* object = content.pageObject;
        if (!object || HostPdfPageObjectGetType(object) != sdk::PageObjectType::Image)
            continue;
        const Rect box = HostPdfPageObjectGetBBox(object);
        const Rect clip = GetIntersectRect(box, region);
        _t_ZPD_Image* image = HostFloatRectIsEmpty(clip) ? nullptr : HostPdfImageObjectGetImage(object);
        if (!image)
            continue;

        ImageData& picture = pictures.emplace_back();
        if (_t_ZPD_Object* stream = HostPdfImageGetStream(image))
            picture.objectNumber = HostPdfObjectGetObjNum(stream);
        if (para.includeImageData)
            picture.data = GetImageBase64Data(image, info.resources, box, region);
        picture.box = RotateRect(info, para.includeImageData ? clip : box);
    }
    return pictures;
}

std::wstring CommonUtils::GetImageBase64Data(_t_ZPD_Image* image, _t_ZPD_Object* resources, Rect box, Rect region)
{
    const sdk::Bitmap bitmap = bitmapOf(image, resources);
    if (!bitmap)
        return {};
    const sdk::IntRect pixels = pixelsUnder(GetIntersectRect(box, region), box, bitmap);
    const sdk::Bitmap cut(HostBitmapCloneRect(bitmap, &pixels));
    return cut ? imageFileInBase64(cut) : std::wstring();
}

bool CommonUtils::GetBitmapAndMask(_t_ZPD_Image* image, _t_ZT_DIBSource*& bitmap, _t_ZT_DIBSource*& mask,
                                   _t_ZPD_Object* resources)
{
    if (!image)
        return false;

    if (!HostPdfImageEntry26(image)) {
        _t_ZPD_Object* stream = HostPdfImageGetStream(image);
        if (!stream)
            return false;
        if (!filterNeedsResources(stream)) {
            int flags = 0;
            bitmap = HostPdfImageLoadBitmap(image, &mask, &flags, 0, 0, 0);
            return true;
        }
    }

    if (!HostPdfImageStartLoadBitmap(image, nullptr, resources, 0, 0, 0))
        return false;
    bitmap = HostPdfImageDetachBitmap(image);
    mask = HostPdfImageDetachMask(image);
    return true;
}

} // namespace aiass_extrator
