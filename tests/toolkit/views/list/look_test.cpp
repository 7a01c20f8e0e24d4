/*
 * Checks what a list draws and what lies under a given point: check boxes, pictures, the row
 * button, header pictures and tool tips. Most tests paint a picture in one pure colour, render the
 * widget and search the image for that colour, so position, size and tint are all read from the
 * pixels. The last test fills the lists of a gallery form and saves a picture of it.
 */
#include "tests/toolkit/views/list/list_fixture.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTemporaryFile>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <tuple>

namespace VUVUre {
namespace {

using ListLook = ListTest;

/// The text that the tool tip shows, which Qt reads as rich text when it seems to be.
QString shownToolTip()
{
    const QString tip = QToolTip::text();
    return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

// Renders the widget itself and not the screen, so windows in front do not matter. The result is a
// null rectangle if the colour does not occur.
QRect areaOf(QWidget& widget, const QColor& color)
{
    return test::areaOfColor(widget.grab().toImage(), color);
}

TEST_F(ListLook, HitTestTellsThePartsOfARowApart)
{
    list->SetColumnsCount(2);
    list->SetCheckMode(ListBox::CheckMode::UserCheckable);
    fill(L"ab");
    addPicture(1, Qt::red);
    addRowButton(Qt::blue);
    // Taken last, because the check boxes, the second column and the button all have a say in the
    // layout.
    const QPoint onPicture = areaOf(*table->viewport(), Qt::red).center();

    const auto hit = [&](QPoint point) {
        unsigned int flags = 0;
        int column = 0;
        const int row = list->HitTest(fromQt(point), &flags, &column);
        return std::tuple(row, column, flags);
    };
    EXPECT_EQ(hit(onCheckBox(1)), std::tuple(1, 0, ListBox::kHitCheckBox));
    EXPECT_EQ(hit(onPicture), std::tuple(1, 0, ListBox::kHitPicture));
    EXPECT_EQ(hit(onCell(1)), std::tuple(1, 0, ListBox::kHitCell));
    EXPECT_EQ(hit(onCell(0, 1)), std::tuple(0, 1, ListBox::kHitCell));
    // The button lies in the table's column 2, but the list has only the columns 0 and 1, so the
    // hit is reported for the last of these.
    EXPECT_EQ(hit(onCell(1, 2)), std::tuple(1, 1, ListBox::kHitRowButton));
    EXPECT_EQ(hit(belowRows()), std::tuple(-1, -1, ListBox::kHitNowhere));
}

TEST_F(ListLook, RowButtonIsCentredAndCanBeClicked)
{
    fill(L"a");
    list->SetItemsHeight(20);
    addRowButton(Qt::blue);
    // Watching starts once the row and its button are there, so the log holds only what the click
    // causes. The click must not count as a change of the item.
    log.watch(list->RowClicked, "clicked").watch(list->ItemChanged, "changed");

    EXPECT_EQ(areaOf(*table->viewport(), Qt::blue).center(), onCell(0, 1));
    click(onCell(0, 1));
    EXPECT_THAT(log.take(), ElementsAre("clicked(0)"));
}

TEST_F(ListLook, PictureOfASelectedRowKeepsItsColoursAndItsPlace)
{
    // A check box stands in the same cell, so the picture's place is tested with and without one.
    for (const auto mode : {ListBox::CheckMode::None, ListBox::CheckMode::UserCheckable}) {
        list->Clear();
        list->SetCheckMode(mode);
        fill(L"a");
        addPicture(0, Qt::red);
        const QRect unselected = areaOf(*table->viewport(), Qt::red);

        list->SetSel(0, true);
        const QRect selected = areaOf(*table->viewport(), Qt::red);
        // The search is for pure red, so a picture tinted by the selection would not be found at
        // its full 16 by 16 pixels.
        EXPECT_EQ(selected.size(), QSize(16, 16));
        // Being selected may shift the picture by one pixel in one direction, and no more.
        EXPECT_LE((selected.topLeft() - unselected.topLeft()).manhattanLength(), 1);

        // A picture without data removes the present one, and the size 32 passed with it leaves
        // the icon size at 16.
        list->AddPicture(0, nullptr, 0, ImageTypes::Png, 32, {});
        EXPECT_TRUE(areaOf(*table->viewport(), Qt::red).isNull());
        EXPECT_EQ(table->iconSize(), QSize(16, 16));
    }
}

TEST_F(ListLook, HeaderPictureCanFollowTheCaption)
{
    const QByteArray file = test::pictureFile({32, 32}, Qt::red);
    const auto addHeaderPicture = [&] {
        list->AddPictureToHeader(0, test::bytesOf(file), file.size(), ImageTypes::Png, 10, {});
    };
    addHeaderPicture();
    // Setting the name drops the header's picture, so a caller has to set the name first and add
    // the picture afterwards.
    list->SetColumnName(0, L"A long caption");
    EXPECT_TRUE(areaOf(*header, Qt::red).isNull());

    const int captionWidth = list->GetWidthForText(L"A long caption", nullptr);
    addHeaderPicture();
    // By default the picture starts at the left, ahead of the caption.
    EXPECT_LT(areaOf(*table, Qt::red).right(), captionWidth);

    list->SetHeaderPictureAlign(0, ListBox::HeaderStyle::PictureAfterText);
    // This call does not move the picture back: it still stands behind the caption, as the next
    // check shows.
    list->SetHeaderPictureAlign(0, ListBox::HeaderStyle::PictureBeforeText);
    EXPECT_GT(areaOf(*table, Qt::red).left(), captionWidth);
    // The file holds 32 by 32 pixels and is scaled to the requested 10.
    EXPECT_EQ(areaOf(*table, Qt::red).size(), QSize(10, 10));
}

TEST_F(ListLook, ToolTipsShowCutTextsAsTheyAreAndTheHeadersOwn)
{
    // The text looks like markup on purpose. The tip has to show the tags as characters, and the
    // 60 letters make it too long for its column.
    const QString longText = "<b>not bold</b> " + QString(60, 'w');
    list->SetColumnsCount(2);
    list->SetColumnName(0, L"Name");
    list->SetHeaderTooltip(1, L"Second");
    list->AddItemEx({longText.toStdWString(), L"short"}, {});
    test::flushEvents();
    const auto shows = [&](QPoint point) {
        return list->GetBaseImpl()->ShowTooltip(fromQt(table->viewport()->mapToGlobal(point)));
    };

    // Tips for items are off until they are enabled, and even then a text that fits its cell gets
    // none.
    EXPECT_FALSE(shows(onCell(0, 0)));
    list->EnableItemsAutoTooltip(true);
    EXPECT_FALSE(shows(onCell(0, 1)));

    // This goes the way of a real request, through an event to the viewport, and not by a direct
    // call.
    QHelpEvent request(QEvent::ToolTip, onCell(0, 0), table->viewport()->mapToGlobal(onCell(0, 0)));
    QApplication::sendEvent(table->viewport(), &request);
    EXPECT_EQ(shownToolTip(), longText);

    EXPECT_TRUE(shows(onHeader(onCell(0, 1).x())));
    EXPECT_EQ(shownToolTip(), "Second");

    // A column fitted to its contents cuts nothing, so the tip is no longer needed. The point is
    // near the left edge because the middle of the wide cell may now lie outside the viewport.
    list->ResizeColumnToContent(0, true);
    EXPECT_FALSE(shows({20, onCell(0).y()}));
}

TEST(Gallery, Lists)
{
    test::Form form = test::Form::fromGallery("lists");
    form.show();
    QTemporaryFile picture;
    ASSERT_TRUE(picture.open());
    picture.write(test::pictureFile({12, 12}, Qt::darkCyan));
    // Closing writes out the buffered bytes, so that the list can read the file by its path. The
    // file itself stays until the object goes at the end of the test.
    picture.close();
    const std::wstring path = picture.fileName().toStdWString();

    const auto files = form.control<ListBox>("files");
    files->SetColumnsCount(2);
    files->SetColumnName(0, L"Document");
    files->SetColumnName(1, L"State");
    files->AddPictureToHeader(1, path, 8, {});
    files->SetHeaderPictureAlign(1, ListBox::HeaderStyle::PictureAfterText);
    files->SetCheckMode(ListBox::CheckMode::UserCheckable);
    files->SortColumn(0, ListBox::SortMode::Ascending, false);
    files->ResizeColumnToContent(0, true);
    files->UnderlineItems(true);
    // The picture goes to the row that AddItemEx has just returned, before a further insertion can
    // shift it.
    for (const wchar_t* name : {L"Minutes.pdf", L"Annual report.pdf", L"Contract.pdf"})
        files->AddPicture(files->AddItemEx({name, L"Translated"}, {}), path, 16, {});
    files->AddPictureSysIconEx(2, 1, path);
    files->AddRowButton(path);
    files->SetCheck(0, true);
    files->SetSel(1, true);
    files->SetItemTextColor(2, 0xC03020);

    const auto languages = form.control<ListBox>("languages");
    languages->SetBackgroundColor(0xFFF8E8);
    languages->SetTextColor(0x204080);
    languages->SetEditItems(ListBox::Editable::FirstColumn);
    for (const wchar_t* name : {L"English", L"French", L"German"})
        languages->AddItem(name, {});
    auto* languageTable = form.widget<QTableWidget>("languages");
    // Opens an editor on the second row, so that the saved picture shows one too.
    languageTable->editItem(languageTable->item(1, 0));

    const auto* fileTable = form.widget<QTableWidget>("files");
    EXPECT_FALSE(fileTable->item(0, 0)->icon().isNull());
    EXPECT_FALSE(fileTable->item(2, 1)->icon().isNull());
    // Two columns of the list and one for the row button.
    EXPECT_EQ(fileTable->columnCount(), 3);
    form.savePicture("lists_filled");
}

} // namespace
} // namespace VUVUre
