/*
 * Exercises a combo box control from both sides: calls on the control are checked against the Qt
 * widget, and keys, pastes and menus sent to the widget are checked against the control's signals.
 * The fixture shows one box per test and keeps a signal log whose take() empties it. Several
 * settings depend on the edit field, which exists only while the box is editable, so the order of
 * calls around SetEditable matters. Drawing is tested by sampling pixels or comparing whole
 * pictures.
 */
#include "tests/support/pictures.h"
#include "tests/support/qt.h"
#include "tests/toolkit/support/form.h"
#include "tests/toolkit/support/signal_log.h"
#include "tests/toolkit/support/text_input.h"
#include "toolkit/controls/combo_boxes/combo_box.h"
#include "toolkit/controls/combo_boxes/combo_box_fs.h"
#include "toolkit/core/exception.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include <gmock/gmock.h>

namespace VUVUre {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Combo : public testing::Test
{
protected:
    Combo() { combo.show(); }

    void fill(std::initializer_list<const wchar_t*> texts)
    {
        for (const wchar_t* text : texts)
            combo->AddItem(text, {});
    }

    void addPicture(int index, const QByteArray& file, ImageTypes type, ScalePicture scale)
    {
        combo->AddPicture(index, test::bytesOf(file), file.size(), type, scale, {}, BitmapType::Default);
    }

    test::Placed<ComboBox, QComboBox> combo;
    test::SignalLog log;
};

TEST_F(Combo, DataStaysWithItsEntryAndGoesWithIt)
{
    const auto value = std::make_shared<int>();
    combo->AddItem(L"plain", {});
    // Positions outside the list are moved to its ends: 99 appends behind "plain" and gives 1, and
    // -5 inserts at the front and gives 0.
    EXPECT_EQ(combo->InsertItem(99, L"last", value), 1);
    EXPECT_EQ(combo->InsertItem(-5, L"first", 1), 0);
    EXPECT_EQ(any_cast<int>(combo->GetItemData(0)), 1);
    EXPECT_TRUE(combo->GetItemData(1).empty());

    EXPECT_TRUE(combo->RemoveItemData(0));
    EXPECT_FALSE(combo->RemoveItemData(0));
    EXPECT_TRUE(combo->SetItemData(0, value));
    EXPECT_FALSE(combo->SetItemData(3, value));
    // One reference is held here, one by "last" and one by entry 0. Deleting entry 0 leaves two,
    // and clearing the list leaves one.
    EXPECT_EQ(value.use_count(), 3);

    combo->DeleteString(0);
    EXPECT_EQ(combo->GetItemText(1), L"last");
    EXPECT_EQ(value.use_count(), 2);
    combo->Clear();
    EXPECT_EQ(value.use_count(), 1);
}

TEST_F(Combo, ArrowKeysSkipHeadersSeparatorsAndDisabledEntries)
{
    fill({L"one", L"disabled", L"two"});
    combo->DisableItem(1, true);
    // The separator pushes "disabled" to 2 and "two" to 3, and the header lands at 4. The call for
    // the header still returns the 99 it was given and not the real position.
    EXPECT_EQ(combo->InsertSeparator(1, L"", 5), 1);
    EXPECT_EQ(combo->InsertSeparator(99, L"Header", 6), 99);
    // A separator without text does not keep its data, while the header keeps its 6.
    EXPECT_TRUE(combo->GetItemData(1).empty());
    EXPECT_EQ(any_cast<int>(combo->GetItemData(4)), 6);
    log.watch(combo->CurrentIndexChanged, "index").watch(combo->CurrentIndexSelected, "selected");

    // From 0 the key passes the separator at 1 and the disabled entry at 2, and stops at 3.
    QTest::keyClick(combo.widget, Qt::Key_Down);
    EXPECT_THAT(log.take(), ElementsAre("index(3)", "selected(3)"));

    // Code may select a header, though the keys skip it. The next key press finds nothing below
    // and stays silent; disabling the current entry then clears the selection, hence index(-1).
    combo->SetCurSel(4);
    QTest::keyClick(combo.widget, Qt::Key_Down);
    combo->DisableItem(4, true);
    EXPECT_THAT(log.take(), ElementsAre("index(4)", "index(-1)"));
    // The disabled mark has moved with its entry from 1 to 2.
    EXPECT_TRUE(combo->IsItemDisabled(2));
    EXPECT_FALSE(combo->IsItemDisabled(99));
}

TEST_F(Combo, FindStringStartsAfterTheGivenEntryAndWrapsAround)
{
    EXPECT_EQ(combo->FindString(L"", -1), -1);
    fill({L"cab", L"ABC", L"x", L"abd", L"y"});
    // Texts match by their beginning and without regard to case, so "cab" is never found. From 3
    // the search goes through 4 and 0 to "ABC" at 1, and a start of 99 begins at the top.
    for (const auto& [start, found] : {std::pair(-1, 1), {1, 3}, {3, 1}, {4, 1}, {99, 1}})
        EXPECT_EQ(combo->FindString(L"ab", start), found) << start;
    // The starting entry is not skipped but tried last, after a full round.
    EXPECT_EQ(combo->FindString(L"X", 2), 2);
    EXPECT_EQ(combo->FindString(L"b", -1), -1);
}

TEST_F(Combo, TextSignalsComeInOrderAndTwiceForACorrection)
{
    fill({L"1"});
    combo->SetEditable(true);
    combo->OnlyNumbers(true, 0, 50);
    log.watch(combo->TextEdited, "edited").watch(combo->TextChanged, "changed").watch(combo->TextChangedFromTo, "from");

    combo->SetCurrentText(L"7");
    EXPECT_THAT(log.take(), ElementsAre("changed(7)", "from(1, 7)"));
    // The second 7 makes 77, which is above the limit of 50. The signals already carry the
    // corrected 50, and the correction sends the whole series again, now from 50 to 50.
    QTest::keyClicks(combo.widget, "7");
    EXPECT_THAT(log.take(),
                ElementsAre("edited(50)", "changed(50)", "from(7, 50)", "edited(50)", "changed(50)", "from(50, 50)"));
}

TEST_F(Combo, TypingInTheMiddleKeepsTheCaret)
{
    EXPECT_EQ(combo->GetCaretPosition(), -1);
    combo->SetEditable(true);
    combo->SetCurrentText(L"ad");
    combo->SetCaretPosition(1);
    // If the first letter threw the caret to the end, the result would be "abdc".
    QTest::keyClicks(combo.widget, "bc");
    EXPECT_EQ(combo->CurrentText(), L"abcd");

    // The 2 is not an end position that is left out, since that would select just "b".
    combo->SetEditSel(1, 2);
    EXPECT_EQ(combo.widget->lineEdit()->selectedText(), "bc");
}

TEST_F(Combo, CompletionAndAddingOnEnterNeedTheEditField)
{
    fill({L"Letter"});
    // Both switches come before the edit field exists and have no later effect: "le" is not
    // completed and Enter adds nothing. They work once they are set again below.
    combo->SetAutoComplete(true);
    combo->SetAddToListOnEnterKey(true);
    combo->SetEditable(true);
    combo->SetCurrentText(L"");
    QTest::keyClicks(combo.widget, "le");
    QTest::keyClick(combo.widget, Qt::Key_Return);
    EXPECT_EQ(combo->CurrentText(), L"le");
    EXPECT_EQ(combo->Count(), 1);

    combo->SetAddToListOnEnterKey(true);
    QTest::keyClick(combo.widget, Qt::Key_Return);
    EXPECT_EQ(combo->GetItemText(1), L"le");

    combo->SetAutoComplete(true);
    QTest::keyClicks(combo.widget, "T");
    // "leT" is completed to the six letters of "Letter". Comparing the length leaves open whose
    // capitals win.
    EXPECT_EQ(combo->CurrentText().size(), 6U);
}

TEST_F(Combo, EachPasteIsReportedOnceWithTheWholeText)
{
    log.watch(combo->TextPasted, "pasted");
    test::paste(combo.widget, "ab");
    test::requestContextMenu(combo.widget);
    EXPECT_THAT(log.take(), IsEmpty());

    combo->SetEditable(true);
    test::paste(combo.widget, "ab");
    // The choice is queued before the menu is requested, so that it runs from the event loop once
    // the menu is open.
    QTimer::singleShot(0, [] { test::chooseFromOpenMenu("&Paste"); });
    test::requestContextMenu(combo.widget->lineEdit());
    // The second report holds the whole text after the paste, "abab", and not just the piece that
    // was added.
    EXPECT_THAT(log.take(), ElementsAre("pasted(ab)", "pasted(abab)"));
}

TEST_F(Combo, BalloonShowsAgainAtANewEditField)
{
    // A balloon needs an edit field, so the first call in each round fails. The second round gets
    // a new field and must not hold on to the one from the first.
    for (const wchar_t* text : {L"first", L"second"}) {
        EXPECT_FALSE(combo->ShowBalloonTip(L"", text, BalloonTipIconType::Error));
        combo->SetEditable(true);
        EXPECT_TRUE(combo->ShowBalloonTip(L"", text, BalloonTipIconType::Error));
        EXPECT_TRUE(test::showsBalloon(*combo.widget, QString::fromWCharArray(text)));
        combo->SetEditable(false);
        test::flushEvents();
    }
}

TEST_F(Combo, EntryFontsMergeAndPassToTheBoxBeforeTheSignal)
{
    fill({L"plain", L"large"});
    combo->SetItemFont(1, {L"Serif", 30, FontData::kUnchanged, 1});
    combo->SetItemFont(1, {L"", FontData::kUnchanged, 1, 0});
    // An empty name and kUnchanged keep what was set before, so "Serif" and 30 survive the second
    // call. The 0 in the fourth field takes back the earlier 1 and reads as -1, like a field that
    // was never set.
    EXPECT_THAT(combo->GetItemFont(1), testing::FieldsAre(L"Serif", 30, 1, -1, -1, -1));
    EXPECT_THAT(combo->GetItemFont(0), testing::FieldsAre(L"", -1, -1, -1, -1, -1));

    std::vector<int> sizes;
    // The size is read inside the handler, so the box must have its new font before the signal
    // goes out.
    combo->CurrentIndexChanged.connect([&](int) { sizes.push_back(combo.widget->font().pointSize()); });
    combo->SetCurSel(1);
    combo->SetCurSel(0);
    // Entry 0 has no font of its own, so the box keeps the 30 of the entry before it.
    EXPECT_THAT(sizes, ElementsAre(30, 30));
    EXPECT_EQ(combo.widget->view()->sizeHintForRow(1), combo.widget->fontMetrics().height() + 4);
}

TEST_F(Combo, FirstPictureFixesTheScaleAndTheSizeOfAll)
{
    fill({L"one", L"two"});
    combo->MoveWindow(0, 0, 125, 22, false);
    const QSize room(100, combo.widget->iconSize().height());
    // Unreadable data must not count as the first picture; otherwise its Unchanged scale would
    // override the ToSize that follows.
    addPicture(0, "no picture", ImageTypes::Png, ScalePicture::Unchanged);
    addPicture(0, test::pictureFile({8, 8}), ImageTypes::Png, ScalePicture::ToSize);
    // The scale asked for here is ignored: the 16 by 32 icon is brought to the size that the first
    // picture fixed.
    addPicture(1, test::iconFile({16, 32}), ImageTypes::Ico, ScalePicture::Unchanged);
    EXPECT_EQ(combo.widget->iconSize(), room);
    EXPECT_THAT(combo.widget->itemIcon(1).availableSizes(), ElementsAre(room));

    // Adding a picture without data removes the one that the entry had.
    combo->AddPicture(1, nullptr, 0, ImageTypes::Png, ScalePicture::ToSize, {}, BitmapType::Default);
    EXPECT_TRUE(combo.widget->itemIcon(1).isNull());
}

TEST_F(Combo, NewestColoursWin)
{
    combo->SetTextColor(0x0000FF);
    combo->SetSelectedItemTextColor(0x00FF00);
    // The top byte is ignored, so this is plain red. It replaces the earlier blue and leaves the
    // separate colour for the selected entry alone.
    combo->SetTextColor(0x12FF0000);
    // The list has not been shown yet, and polishing it applies pending styling before its palette
    // is read.
    combo.widget->view()->ensurePolished();
    EXPECT_EQ(combo.widget->palette().color(QPalette::ButtonText), Qt::red);
    EXPECT_EQ(combo.widget->view()->palette().color(QPalette::HighlightedText), Qt::green);
}

TEST_F(Combo, OpenListSetsHeadersAndSeparatorsApart)
{
    // An empty list does not open.
    combo->ShowDropDown(true);
    EXPECT_FALSE(combo->GetDroppedState());

    fill({L"one"});
    combo->AddSeparator(L"H", {});
    combo->AddSeparator(L"", {});
    combo->ShowDropDown(true);
    EXPECT_TRUE(combo->GetDroppedState());

    QAbstractItemView* list = combo.widget->view();
    const QImage picture = list->viewport()->grab().toImage();
    const auto colorOfRow = [&](int row, int belowCenter) {
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        // The sample lies one pixel inside the right edge, away from the short texts. A header is
        // filled with its colour, while a separator is a thin line at the centre with plain
        // background two pixels below.
        return picture.pixel(rect.right() - 1, rect.center().y() + belowCenter);
    };
    EXPECT_EQ(colorOfRow(1, 0), combo.widget->palette().color(QPalette::Dark).rgb());
    EXPECT_EQ(colorOfRow(2, 0), list->palette().color(QPalette::Disabled, QPalette::Dark).rgb());
    EXPECT_EQ(colorOfRow(2, 2), combo.widget->palette().color(QPalette::Button).rgb());

    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(combo->GetDroppedState());
}

TEST_F(Combo, EditListModeLastsAsLongAsTheEditField)
{
    const auto look = [&] { return combo.widget->grab().toImage(); };
    // Without the focus, neither a focus frame nor a blinking caret can change the pictures
    // between two grabs.
    combo.widget->clearFocus();
    const QImage plain = look();
    combo->EnableEditListMode(true);
    EXPECT_EQ(look(), plain);

    combo->SetEditable(true);
    const QImage editable = look();
    // The earlier call without an edit field was not remembered, or the picture would already have
    // this look and not change.
    combo->EnableEditListMode(true);
    EXPECT_NE(look(), editable);
    // The mode must leave the drop-down arrow alone, here the rightmost 15 pixels.
    const QRect arrow(editable.width() - 15, 0, 15, editable.height());
    EXPECT_EQ(look().copy(arrow), editable.copy(arrow));

    combo->SetEditable(false);
    EXPECT_EQ(look(), plain);
}

TEST_F(Combo, WithoutItsWidgetIgnoresSettersAndAnswersNeutralValues)
{
    combo->AddItem(L"one", 1);
    delete combo.widget;

    combo->SetEditable(true);
    combo->ShowDropDown(true);
    EXPECT_EQ(combo->AddItem(L"two", 2), -1);
    EXPECT_EQ(combo->AddSeparator(L"", {}), -1);
    EXPECT_EQ(combo->Count(), -1);
    EXPECT_EQ(combo->FindString(L"", -1), -1);
    EXPECT_TRUE(combo->GetItemData(0).empty());
    EXPECT_THROW(combo->Enable(true), AgnosticUIException);
}

TEST(Gallery, ComboBoxesOfEveryKind)
{
    test::Form form = test::Form::fromGallery("combo_boxes");
    form.control<ComboBoxFS>("folders")->InitComboBoxFS();
    form.control<ComboBox>("panel")->SetEditable(true);
    form.control<ComboBox>("panel")->EnableEditListMode(true);
    const auto paper = form.control<ComboBox>("paper");
    EXPECT_EQ(paper->Count(), 4);
    // The header moves the four sizes to 1 to 4, and the separator at 3 then splits them into 1, 2
    // and 4, 5. Index 5 is therefore the last size, and 2 the second.
    paper->InsertSeparator(0, L"Metric", {});
    paper->InsertSeparator(3, L"", {});
    paper->DisableItem(5, true);
    paper->SetItemFont(2, {L"", 14, FontData::kUnchanged, 1});
    form.show();
    form.savePicture("combo_boxes_filled");
}

} // namespace
} // namespace VUVUre
