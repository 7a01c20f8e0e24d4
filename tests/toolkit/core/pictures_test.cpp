/*
 * Checks how pictures are recognised, scaled and decoded, from bytes and from files. The icon
 * tests build files holding several widths in a chosen order, so the width of the result tells
 * which picture was picked.
 */
#include "tests/support/files.h"
#include "tests/support/pictures.h"
#include "tests/support/qt.h"
#include "toolkit/core/pictures.h"

#include <QTemporaryDir>

using namespace VUVUre;

TEST(Pictures, ExtensionNamesTheType)
{
    // Case doesn't matter and one leading dot is optional, but a second dot makes the type
    // unknown.
    const std::pair<const wchar_t*, ImageTypes> cases[] = {
        {L".PNG", ImageTypes::Png},      {L"JPEG", ImageTypes::Jpg},  {L"cur", ImageTypes::Cur},
        {L"..png", ImageTypes::Unknown}, {L".", ImageTypes::Unknown}, {L"", ImageTypes::Unknown},
    };
    for (const auto& [extension, type] : cases)
        EXPECT_EQ(VUVUreUtils::WstrToImageType(extension), type) << extension;
}

TEST(Pictures, ScalesAsTheModeSays)
{
    // A 100x50 picture meets a 40x40 box: ToWidth gives 50 * 40 / 100 = 20 for the height,
    // ToHeight gives 80 for the width, and ToSize drops the proportions.
    const std::pair<ScalePicture, QSize> cases[] = {
        {ScalePicture::Unchanged, {100, 50}}, {ScalePicture::ToWidth, {40, 20}}, {ScalePicture::ToHeight, {80, 40}},
        {ScalePicture::ToSize, {40, 40}},     {ScalePicture{}, {100, 50}},
    };
    QPixmap picture(100, 50);
    picture.fill(Qt::red);
    for (const auto& [mode, size] : cases)
        EXPECT_EQ(VUVUreUtils::ScaleBitmap(picture, mode, {40, 40}).size(), size);
}

TEST(Pictures, IconGivesTheExactElseTheNextNarrowerElseTheFirstPicture)
{
    const QByteArray icon = test::iconFile({48, 16, 32});
    // For 40 the widest picture below it is 32. Nothing is as narrow as 8, so the first in the
    // file, 48, is taken and not the smallest.
    const std::pair<int, int> cases[] = {{32, 32}, {40, 32}, {24, 16}, {64, 48}, {8, 48}};
    for (const auto& [wanted, width] : cases)
        EXPECT_EQ(decodePicture(test::bytesOf(icon), icon.size(), ImageTypes::Ico, wanted).width(), width) << wanted;
}

TEST(Pictures, OnlyAFileWhoseWholeSuffixIsIcoOffersItsSizes)
{
    const QTemporaryDir folder;
    // The whole suffix of the last name is "v2.ico", so the wanted 16 is ignored and the first
    // picture comes back.
    const std::pair<const char*, int> cases[] = {{"logo.ico", 16}, {"LOGO.ICO", 16}, {"logo.v2.ico", 48}};
    for (const auto& [name, width] : cases) {
        test::writeFile(folder.filePath(name), test::iconFile({48, 16}));
        EXPECT_EQ(decodePicture(folder.filePath(name).toStdWString(), 16).width(), width) << name;
    }
}

TEST(Pictures, BytesDecodeOnlyAsTheirOwnType)
{
    const QByteArray png = test::pictureFile({3, 2});

    EXPECT_EQ(decodePicture(test::bytesOf(png), png.size(), ImageTypes::Png).size(), QSize(3, 2));
    // The given type decides, not the content: PNG bytes passed as Bmp give a null pixmap, as do a
    // negative size and null data.
    EXPECT_TRUE(decodePicture(test::bytesOf(png), png.size(), ImageTypes::Bmp).isNull());
    EXPECT_TRUE(decodePicture(test::bytesOf(png), -1, ImageTypes::Png).isNull());
    EXPECT_TRUE(decodePicture(nullptr, 10, ImageTypes::Ico, 16).isNull());
}
