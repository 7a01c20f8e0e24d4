/*
 * Tests a label that shows text, drawn text, still pictures or an animation in one QLabel, each
 * new content taking the place of the last. Many checks compare what the control answers with what
 * the QLabel holds, because line spacing and ellipses put a derived text into the widget. The
 * fixture fixes the label at 100 by 24 pixels, and the expected widths and picture sizes follow
 * from that. The final test fills a gallery form and saves its picture.
 */
#include "tests/support/dense_screen.h"
#include "tests/support/files.h"
#include "tests/support/pictures.h"
#include "tests/support/qt.h"
#include "tests/toolkit/support/form.h"
#include "toolkit/controls/labels/label.h"
#include "toolkit/core/exception.h"

#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QTextDocumentFragment>

#include <gmock/gmock.h>

namespace VUVUre {
namespace {

/// Qt cannot write GIF files, so the product's own animation serves.
QString gifPath()
{
    return test::fixturePath("../resources/img/light_loading.gif");
}

class LabelTest : public testing::Test
{
protected:
    LabelTest() { label.widget->resize(100, 24); }

    QPixmap picture() const { return label.widget->pixmap(Qt::ReturnByValue); }
    QString textInMarkup() const { return QTextDocumentFragment::fromHtml(label.widget->text()).toPlainText(); }
    QColor textColor() const { return label.widget->palette().color(QPalette::WindowText); }

    // Hands over the encoded bytes of a file. The defaults keep the picture's own size and ask for
    // no particular icon size.
    void load(const QByteArray& file, ImageTypes type, ScalePicture scale = ScalePicture::Unchanged, int iconSize = 0)
    {
        label->LoadPicture(test::bytesOf(file), file.size(), type, scale, iconSize);
    }

    test::Placed<Label, QLabel> label;
};

TEST_F(LabelTest, LineSpacingWrapsTheTextInAParagraphThatFollowsTheAlignment)
{
    label.widget->setText("Total");
    label->SetLineSpacing(150);
    // Alignment is set after the spacing, so the paragraph already in the widget has to be
    // rewritten with the new value.
    label->SetTextAlign(TextAlign::Center);
    EXPECT_EQ(label.widget->text(),
              R"(<p style="white-space: pre-wrap; text-align: center; line-height:150%">Total</p>)");
    EXPECT_EQ(label->GetText(), L"Total");

    // Turning the spacing off leaves the markup in the widget, and GetText no longer strips it.
    // Only the next SetText puts plain text back.
    label->SetLineSpacing(-1);
    EXPECT_THAT(label->GetText(), testing::StartsWith(L"<p "));
    label->SetText(L"Plain");
    EXPECT_EQ(label.widget->text(), "Plain");
}

TEST_F(LabelTest, SpacedTextLosesNothingAndMayBeEmptied)
{
    label->SetLineSpacing(120);
    // The signs in this text are not tags and must be escaped on the way into the paragraph,
    // whereas the real <b> tags below keep their meaning.
    label->SetText(L"1 < 2 & x<y");
    EXPECT_EQ(textInMarkup(), "1 < 2 & x<y");
    label->SetText(L"<b>Bold</b>");
    EXPECT_EQ(textInMarkup(), "Bold");

    label->SetText(L"");
    EXPECT_EQ(label->GetText(), L"");
}

TEST_F(LabelTest, SpacedTextKeepsItsMnemonic)
{
    auto* field = new QLineEdit(&label.window);
    label.widget->setBuddy(field);
    label->SetLineSpacing(120);
    // The double ampersand stands for a literal one, and only the one before "words" marks a
    // shortcut. Both must survive the wrapping into markup, along with the "<".
    label->SetText(L"Cut && paste < 5 &words");
    label.show();
    // Takes the focus away first, so that only Alt+W can have brought it to the buddy field.
    field->clearFocus();

    QTest::keyClick(&label.window, Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(LabelTest, EllipsisAndWrappingTurnEachOtherOff)
{
    const QString text(80, 'm');
    label.widget->setText(text);
    label->SetWordWrap(true);

    label->TruncateTextToEllipses(true);
    EXPECT_FALSE(label.widget->wordWrap());
    // The widget gets the text elided to the label's 100 pixels, while GetText still returns all
    // 80 characters. This is what lets SetWordWrap restore the full text afterwards.
    EXPECT_EQ(label.widget->text(), label.widget->fontMetrics().elidedText(text, Qt::ElideRight, 100));
    EXPECT_EQ(label->GetText(), text.toStdWString());

    label->SetWordWrap(true);
    EXPECT_TRUE(label.widget->wordWrap());
    EXPECT_EQ(label.widget->text(), text);
}

TEST_F(LabelTest, LeadingLinesThatFitGetRoomOfTheirOwn)
{
    const QFontMetrics metrics = label.widget->fontMetrics();
    const QString text = "Short\n" + QString(80, 'm') + "\nLast";
    label->TruncateTextToEllipses(true);
    label->SetText(text.toStdWString());
    EXPECT_EQ(label.widget->text(),
              metrics.elidedText(text, Qt::ElideRight, 100 + metrics.boundingRect("Short").width()));
}

TEST_F(LabelTest, OnlyTheHorizontalAlignmentUndoesVerticalCentring)
{
    label->SetTextAlign(TextAlign::Right);
    EXPECT_FALSE(label->GetVCenter());
    label->SetVCenter(true);
    // Passing false does not undo the centring; only SetTextAlign does, as the first check shows.
    label->SetVCenter(false);
    EXPECT_TRUE(label->GetVCenter());
    EXPECT_EQ(label->GetTextAlign(), TextAlign::Right);
}

TEST_F(LabelTest, TextColourPalesWhileDisabled)
{
    EXPECT_EQ(label->GetTextColor(), -1);
    label->SetTextColor(0x0080FF);
    label->Enable(false, false);
    // The disabled colour is a quarter of the text colour over white: 0, 128, 255 becomes 255 -
    // 255/4 = 191, 255 - 127/4 = 223, and 255.
    EXPECT_EQ(textColor(), QColor(191, 223, 255));
    EXPECT_FALSE(label->IsEnabled());

    label->Enable(true, false);
    EXPECT_EQ(textColor(), QColor(0x0080FF));
    EXPECT_EQ(label->GetTextColor(), 0x0080FF);
}

TEST_F(LabelTest, DrawnTextBecomesAPictureOnTheBackground)
{
    label->SetBackgroundColor(0x00FF00);
    label->DrawTxt(L"Text");
    // The blank image is a copy of the picture filled with the background, so only drawn glyphs
    // can make the two differ.
    QImage blank = picture().toImage();
    blank.fill(Qt::green);
    EXPECT_EQ(picture().size(), QSize(100, 24));
    EXPECT_EQ(picture().toImage().pixelColor(99, 0), QColor(Qt::green));
    EXPECT_NE(picture().toImage(), blank);
}

TEST_F(LabelTest, PicturesAreScaledChosenAndCleared)
{
    load(test::pictureFile({20, 10}), ImageTypes::Png, ScalePicture::ToHeight);
    // Scaling to the height of 24 keeps the proportions, so 20 by 10 becomes 48 by 24.
    EXPECT_EQ(picture().size(), QSize(48, 24));
    EXPECT_EQ(label.widget->alignment(), Qt::AlignCenter);

    // Neither unreadable data nor a missing file may disturb the picture already shown.
    load("no picture", ImageTypes::Png);
    label->LoadPicture(L"missing.gif", ScalePicture::Unchanged, 0);
    EXPECT_EQ(picture().size(), QSize(48, 24));

    // The hint is read before loading, because the new picture would change it.
    const QSize ideal = label.widget->sizeHint();
    load(test::pictureFile({5, 5}), ImageTypes::Png, ScalePicture::ToSize);
    EXPECT_EQ(picture().size(), ideal);

    const QByteArray icon = test::iconFile({16, 24, 32});
    load(icon, ImageTypes::Ico);
    // Without a requested size the 24-pixel image is picked, equal to the label's height; a
    // requested 32 overrides that.
    EXPECT_EQ(picture().width(), 24);
    load(icon, ImageTypes::Ico, ScalePicture::Unchanged, 32);
    EXPECT_EQ(picture().width(), 32);

    label->LoadPicture(nullptr, 0, ImageTypes::Png, ScalePicture::Unchanged, 0);
    EXPECT_TRUE(picture().isNull());
}

TEST_F(LabelTest, GifWaitsToBePlayedAndIsReleasedWhenReplaced)
{
    EXPECT_FALSE(label->PlayGif());
    label->LoadPicture(gifPath().toStdWString(), ScalePicture::Unchanged, 0);
    // A QPointer turns null when its object is deleted, which is how the test sees that a replaced
    // movie has been released.
    const QPointer<QMovie> fromFile = label.widget->movie();
    ASSERT_TRUE(fromFile);

    // The byte array is gone once this statement ends, yet the movie is played afterwards, so it
    // cannot depend on the caller's buffer.
    load(test::readFile(gifPath()), ImageTypes::Gif);
    const QPointer<QMovie> movie = label.widget->movie();
    ASSERT_TRUE(movie);
    EXPECT_FALSE(fromFile);
    EXPECT_EQ(movie->state(), QMovie::NotRunning);

    EXPECT_TRUE(label->PlayGif());
    EXPECT_TRUE(test::waitUntil([&] { return movie->currentFrameNumber() > 1; }));
    EXPECT_TRUE(label->StopGif());
    EXPECT_EQ(movie->state(), QMovie::NotRunning);

    label->SetText(L"Done");
    EXPECT_FALSE(movie);
    EXPECT_FALSE(label->StopGif());
}

TEST_F(LabelTest, PicturesTakeHalfTheRoomOnADenseScreen)
{
    if (!test::isOnDenseScreen())
        return;

    load(test::pictureFile({20, 10}), ImageTypes::Png);
    EXPECT_EQ(picture().devicePixelRatio(), 2);
    load(test::readFile(gifPath()), ImageTypes::Gif);
    // An animation is scaled to half its pixel size, where a still picture carries a device pixel
    // ratio of 2.
    EXPECT_EQ(label.widget->movie()->scaledSize(), QImageReader(gifPath()).size() / 2);
}

TEST_F(LabelTest, IsNeutralWithoutItsWidget)
{
    label->SetLineSpacing(120);
    label->SetText(L"Text");
    label->SetTextColor(0);
    delete label.widget;

    label->SetText(L"Other");
    label->TruncateTextToEllipses(true);
    label->SetTextAlign(TextAlign::Right);
    label->SetBackgroundColor(0);
    label->DrawTxt(L"Other");
    load(test::pictureFile({5, 5}), ImageTypes::Png);
    EXPECT_EQ(label->GetText(), L"");
    EXPECT_EQ(label->GetFont().bold, FontData::kUnchanged);
    EXPECT_FALSE(label->PlayGif());
    // Enable is the exception here: without a widget it throws, while the calls above do nothing
    // or return neutral values.
    EXPECT_THROW(label->Enable(false, false), AgnosticUIException);
}

TEST(Gallery, FilledLabels)
{
    test::Form form = test::Form::fromGallery("labels");
    // A fixed size keeps the layout, and with it the saved picture, the same on each run.
    form.window()->setFixedSize(280, 320);
    form.show();
    const auto spaced = form.control<Label>("spaced");
    spaced->SetWordWrap(true);
    spaced->SetLineSpacing(150);
    spaced->SetTextAlign(TextAlign::Center);
    form.control<Label>("cut")->TruncateTextToEllipses(true);
    const auto colored = form.control<Label>("colored");
    colored->SetTextColor(0x1A4FA0);
    colored->SetBackgroundColor(0xE3EEFF);
    colored->SetBorder();
    colored->SetFont({{}, FontData::kUnchanged, 1});
    form.control<Label>("picture")->LoadPicture(gifPath().toStdWString(), ScalePicture::ToHeight, 0);
    test::flushEvents();

    EXPECT_EQ(colored->GetFont().bold, 1);
    form.savePicture("labels_filled");
}

} // namespace
} // namespace VUVUre
