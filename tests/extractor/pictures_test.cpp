/*
 * Checks how pictures on a page are listed, cut, encoded and found again. The tests place a
 * picture with four distinguishable quarters, extract it, and decode the Base64 data to compare
 * pixels. Further tests replace host entries or the layout tree to choose a way of loading or to
 * make loading and encoding fail.
 */
#include "sdk/entries/bitmaps.h"
#include "sdk/entries/pdf_objects.h"
#include "tests/extractor/fixture.h"
#include "tests/support/call_log.h"

#include <QPainter>

namespace test {
namespace {

using namespace aiass_extrator;

/// 400 by 200 pixels: green in the upper right quarter, and red elsewhere.
QImage quartered()
{
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter(&image).fillRect(200, 0, 200, 100, Qt::green);
    return image;
}

QImage decoded(const std::string& base64)
{
    // Images of different formats compare as unequal, so the decoded one is brought to the format
    // of quartered().
    return QImage::fromData(QByteArray::fromBase64(base64.c_str())).convertToFormat(QImage::Format_RGB32);
}

class Pictures : public ExtractorTest
{
protected:
    ImageData firstPicture() { return extractor().ExtratorPageStructure().at(0).images.at(0); }
    QImage firstPixels() { return decoded(QString::fromStdWString(firstPicture().data).toStdString()); }
};

TEST_F(Pictures, AreEncodedOnlyOnRequestAndCutToTheRegion)
{
    open(PdfBuilder().page().picture({100, 100, 200, 100}, quartered()));
    EXPECT_EQ(firstPicture().data, L"");
    para.includeImageData = true;
    EXPECT_EQ(firstPixels(), quartered());

    para.region = {200, 150, 600, 790};
    // The picture shows 400 by 200 pixels on 200 by 100 units, 2 pixels per unit. The region
    // starts 100 units in, at pixel 200, and keeps the upper 50 units, 100 pixels. One more pixel
    // is kept at each cut edge, hence 199, 201 and 101.
    EXPECT_EQ(firstPixels(), quartered().copy(199, 0, 201, 101));
    EXPECT_THAT(firstPicture().box, isBox({200, 150, 300, 200}));
    para.includeImageData = false;
    // Without image data the region does not shorten the box of the picture.
    EXPECT_THAT(firstPicture().box, isBox({100, 100, 300, 200}));
}

TEST_F(Pictures, AreFoundAgainByNumberOrByBoxHoweverThePageIsTurned)
{
    for (const int degrees : {0, 90, 180, 270}) {
        SCOPED_TRACE(degrees);
        open(PdfBuilder().page().picture({100, 100, 200, 100}, quartered()).picture({50, 400, 80, 80}).rotate(degrees));
        const ImageData found = firstPicture();

        // A number takes precedence over the box, which is unrelated here. With number 0 the box
        // decides, and one that meets no picture gives an empty string.
        EXPECT_EQ(decoded(extractor().GetImageBase64Data(document, page, found.objectNumber, {0, 0, 100, 100}, {})),
                  quartered());
        EXPECT_EQ(decoded(extractor().GetImageBase64Data(document, page, 0, found.box, {})), quartered());
        EXPECT_EQ(extractor().GetImageBase64Data(document, page, 0, {0, 0, 5, 5}, {}), "");
        EXPECT_EQ(extractor().GetImageBase64Data(document, page, found.objectNumber, {}, {}), "") << "no area";
    }
}

TEST_F(Pictures, InlineStencilHasNoNumberAndComesBlackOnWhite)
{
    // The single row is the byte 0x0F, four 0 bits and then four 1 bits. In a stencil mask 0 marks
    // painted pixels, so the left half is black. An inline image is no object of the file, hence
    // number 0.
    open(PdfBuilder().page().contents("q 64 0 0 8 72 72 cm BI /W 8 /H 1 /IM true /F /AHx ID 0F> EI Q"));
    para.includeImageData = true;

    EXPECT_EQ(firstPicture().objectNumber, 0U);
    EXPECT_EQ(firstPixels().pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(firstPixels().pixelColor(7, 0), QColor(Qt::white));
}

TEST_F(Pictures, FirstFilterChoosesTheWayOfLoading)
{
    open(PdfBuilder()
             .page()
             .picture({100, 100, 200, 100})
             .pageEntries("/A <</Filter /JBIG2Decode>> /B <</Filter [/JPXDecode /FlateDecode]>> /C <</Filter "
                          "[/FlateDecode /JPXDecode]>> "
                          "/D <</Filter []>> /E <<>>"));
    para.includeImageData = true;
    // Just the first filter counts: JPXDecode at the head of the list in B changes the way of
    // loading, but in second place in C it does not.
    for (const auto& [key, needsResources] :
         {std::pair{"A", true}, {"B", true}, {"C", false}, {"D", false}, {"E", false}}) {
        // The page's one picture is made to report another dictionary as its stream in each round,
        // which varies the filter without a new file.
        entries().answer<HostPdfImageGetStream>(HostPdfDictGetDict(HostPdfPageGetDict(page), key));
        const CallLog log(entries());
        EXPECT_FALSE(firstPixels().isNull()) << key;
        EXPECT_EQ(log.calls("HostPdfImageLoadBitmap").empty(), needsResources) << key;
    }
}

TEST_F(Pictures, AreListedEvenWhenTheyCannotBeLoadedOrEncoded)
{
    para.includeImageData = true;
    // An empty image stands for a picture that cannot be decoded. It stays in the list, with empty
    // data.
    recogniseAs({node(ElementType::Figure, {picture({}, {0, 0, 10, 10})})});
    EXPECT_EQ(firstPicture().data, L"");

    recogniseAs({node(ElementType::Figure, {picture(quartered(), {0, 0, 10, 10})})});
    entries().answer<HostCodecEncodeBitmap>(false);
    EXPECT_EQ(firstPicture().data, L"");
}

} // namespace
} // namespace test
