/*
 * Drives a single-line edit through simulated keys, pastes, menu requests and mouse moves, and
 * compares the signals it emits and the state of its QLineEdit with expected values. The fixture
 * shows one control and records its signals in a log that the tests read and empty with take(), so
 * each expectation covers only what happened since the previous take(). Setters on the control
 * stand for the program's actions, while events sent to edit.widget stand for the user's. The last
 * two tests destroy the control or its widget from inside a signal handler.
 */
#include "tests/support/files.h"
#include "tests/support/pictures.h"
#include "tests/support/qt.h"
#include "tests/toolkit/support/form.h"
#include "tests/toolkit/support/signal_log.h"
#include "tests/toolkit/support/text_input.h"
#include "toolkit/controls/edits/edit.h"
#include "toolkit/controls/popups/context_menu.h"
#include "toolkit/controls/popups/prompts_popup.h"

#include <QCompleter>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <gmock/gmock.h>

namespace VUVUre {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SingleLineEdit : public testing::Test
{
protected:
    SingleLineEdit()
    {
        edit.show();
        log.watch(edit->TextEdited, "edited").watch(edit->TextChanged, "changed").watch(edit->TextPasted, "pasted");
        log.watch(edit->ContextMenuRequested, "menu").watch(edit->ExtendedButtonClicked, "button");
    }

    // Characters go in one at a time at the caret, so a correction made after the first key also
    // decides where the second one lands.
    void typeAt(int position, const QString& keys)
    {
        edit->SetCursorPosition(position);
        QTest::keyClicks(edit.widget, keys);
    }

    test::Placed<Edit, QLineEdit> edit;
    test::SignalLog log;
};

// SetText yields only "changed", while a key yields "edited" followed by "changed". SetSelectAll
// gives the focus back, and the log still holds just "lost".
TEST_F(SingleLineEdit, OnlyTheUserEditsAndOnlyLosingTheFocusIsReported)
{
    edit->SetText(L"bc");
    QTest::keyClicks(edit.widget, "a");
    EXPECT_THAT(log.take(), ElementsAre("changed(bc)", "edited(abc)", "changed(abc)"));

    log.watch(edit->FocusLost, "lost");
    edit.widget->clearFocus();
    edit->SetSelectAll();
    EXPECT_THAT(log.take(), ElementsAre("lost"));
    EXPECT_TRUE(edit.widget->hasFocus());
    EXPECT_EQ(edit->SelectionLength(), 3);
}

// Typing 0 after "50" makes "500", which is over 100. The correction runs inside the handling of
// that key, so its "changed(100)" arrives before the outer "changed(500)". The last logged text is
// therefore not the one the control holds: it contains 100, as the next step shows.
TEST_F(SingleLineEdit, CorrectionIsReportedBeforeTheRejectedTextAndItsHintStays)
{
    const auto invalidHint = edit->InsertPromptsPopup(L"Digits only", 0, PromptsPopup::kLongTimeout, false);
    const auto rangeHint = edit->InsertPromptsPopup(L"At most 100", 0, PromptsPopup::kLongTimeout, false);
    edit->OnlyNumbers(true, 0, 100, invalidHint, rangeHint);
    edit->SetText(L"50");
    // Drops the entry made by SetText so that the next check sees the key alone.
    log.take();

    typeAt(2, "0");
    EXPECT_THAT(log.take(), ElementsAre("edited(500)", "changed(100)", "changed(500)"));
    EXPECT_TRUE(rangeHint->IsDisplayed());
    EXPECT_FALSE(invalidHint->IsDisplayed());

    // "100x" is cut back to "100" because of a bad character, not because of the range, so the
    // hints swap.
    typeAt(3, "x");
    EXPECT_EQ(edit->GetText(), L"100");
    EXPECT_FALSE(rangeHint->IsDisplayed());
    EXPECT_TRUE(invalidHint->IsDisplayed());
}

TEST_F(SingleLineEdit, SuffixSurvivesWhateverIsTyped)
{
    edit->SetText(L"12");
    edit->SetSuffix(L" mm");
    typeAt(2, "3");
    EXPECT_EQ(edit->GetText(), L"123 mm");
    EXPECT_EQ(edit->GetCursorPosition(), 3);

    // One check at the end covers this whole run. The keys hit the end and the inside of the
    // suffix, then replace everything with "7", and finally SetText passes another value; none of
    // it may alter "123 mm".
    typeAt(6, "x");
    typeAt(5, "x");
    typeAt(5, "mx");
    QTest::keyClick(edit.widget, Qt::Key_Backspace);
    edit->SetSelectAll();
    QTest::keyClicks(edit.widget, "7");
    edit->SetText(L"42 mm");
    EXPECT_EQ(edit->GetText(), L"123 mm");

    // A new suffix takes the place of the old one instead of being appended, so "123 mm" becomes
    // "123%". Deleting the whole selection then removes just the value and leaves the caret in
    // front of the suffix.
    edit->SetSuffix(L"%");
    EXPECT_EQ(edit->GetText(), L"123%");
    edit->SetSelectAll();
    QTest::keyClick(edit.widget, Qt::Key_Delete);
    EXPECT_EQ(edit->GetText(), L"%");
    EXPECT_EQ(edit->GetCursorPosition(), 0);
}

TEST_F(SingleLineEdit, SuffixInTheMiddleOfTheTextDoesNotCount)
{
    edit->SetText(L"comma ");
    edit->SetSuffix(L"mm");
    // The key would give "comma mxm", which still contains "mm" inside "comma". The edit must be
    // refused all the same, because the suffix counts only at the very end.
    typeAt(7, "x");
    EXPECT_EQ(edit->GetText(), L"comma mm");
}

TEST_F(SingleLineEdit, PositionsStayInsideTheTextAndOutsideSurrogatePairs)
{
    // Positions count UTF-16 units: the clef takes 4 and 5, f is at 6 and the length is 7. The
    // second argument of SetSelection is an end, not a length, so (2, 4) gives "cd". End 5 would
    // split the clef and moves back to 4, and the start of -3 becomes 0.
    edit->SetText(L"abcd𝄞f");
    edit->SetSelection(2, 4);
    EXPECT_EQ(edit.widget->selectedText(), "cd");
    edit->SetSelection(-3, 5);
    EXPECT_EQ(edit.widget->selectedText(), "abcd");
    edit->SetSelection(2, 100);
    EXPECT_EQ(edit.widget->selectedText(), "cd𝄞f");

    edit->SetCursorPosition(100);
    edit->SetCursorPosition(-1);
    EXPECT_EQ(edit->GetCursorPosition(), 7);

    // One unit is left under the limit and the clef needs two. Nothing is inserted, rather than
    // half a pair.
    edit->SetLimitText(8);
    test::paste(edit.widget, "𝄞");
    EXPECT_EQ(edit->GetText(), L"abcd𝄞f");
}

TEST_F(SingleLineEdit, PasteIsAnnouncedFromTheKeyAndFromTheStandardMenu)
{
    test::paste(edit.widget, "");
    test::paste(edit.widget, "ab");
    EXPECT_THAT(log.take(), ElementsAre("pasted(ab)", "edited(ab)", "changed(ab)"));

    // The clipboard still holds "ab" from the paste above, so choosing the menu entry doubles the
    // text. "pasted" precedes "edited" on both routes.
    test::requestContextMenu(edit.widget);
    ASSERT_NE(test::openMenu(), nullptr);
    test::chooseFromOpenMenu("&Paste");
    EXPECT_THAT(log.take(), ElementsAre("menu", "pasted(ab)", "edited(abab)", "changed(abab)"));

    edit->SetReadOnly(true);
    test::paste(edit.widget, "ab");
    EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(SingleLineEdit, OwnMenuReplacesTheStandardOneAndFollowsReadOnlyAndClipboard)
{
    const auto menu = std::make_shared<ContextMenu>();
    menu->Create(&edit.window);
    // With a menu of its own the control only emits the request and opens nothing by itself.
    edit->InsertContextMenu(menu);
    test::requestContextMenu(edit.widget);
    EXPECT_EQ(test::openMenu(), nullptr);
    EXPECT_THAT(log.take(), ElementsAre("menu"));

    const int cut = menu->AddItem(
        L"Cut", [] {}, ItemDisabledIfReadOnly);
    const int paste = menu->AddItem(
        L"Paste", [] {}, ItemDisabledIfReadOnly | ItemDisabledIfEmptyClipBoard);
    // Sets the read-only state and the clipboard before the request, then reads which items ended
    // up enabled. Cut depends on read-only alone, Paste on both conditions, so a writable edit
    // with nothing to paste gives (true, false).
    const auto enabledItems = [&](bool readOnly, const QString& clipboard) {
        edit->SetReadOnly(readOnly);
        QApplication::clipboard()->setText(clipboard);
        QTimer::singleShot(0, [&] { menu->Show(false); });
        test::requestContextMenu(edit.widget);
        return std::pair(menu->IsEnabledItem(cut), menu->IsEnabledItem(paste));
    };
    EXPECT_EQ(enabledItems(true, "text"), std::pair(false, false));
    EXPECT_EQ(enabledItems(false, ""), std::pair(true, false));
    EXPECT_EQ(enabledItems(false, "text"), std::pair(true, true));
}

TEST_F(SingleLineEdit, ExtendedButtonBesideAClearButtonChangesItsIconAndReportsClicks)
{
    const QTemporaryDir folder;
    test::writeFile(folder.filePath("red.png"), test::pictureFile({16, 16}, Qt::red));
    const QByteArray blue = test::pictureFile({16, 16}, Qt::blue);
    edit.widget->setClearButtonEnabled(true);
    edit->EnableExtendedButton(folder.filePath("red.png").toStdWString(), L"");
    // The second call must neither add another button nor lose the red icon, which the button
    // count and the first colour check below confirm.
    edit->EnableExtendedButton(L"", L"");
    edit->ExtendedButtonSetImage(test::bytesOf(blue), blue.size(), ImageTypes::Png, true);
    // Four bytes are not a complete PNG, so this load has to leave the normal icon red. The blue
    // picture above was given for the hovered state.
    edit->ExtendedButtonSetImage(test::bytesOf(blue), 4, ImageTypes::Png, false);

    const auto buttons = edit.widget->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    // The clear button was enabled first, so the extended button is the later child.
    QToolButton* button = buttons.last();
    const auto colorWithMouseOn = [&](const QWidget* widget) {
        QTest::mouseMove(edit.window.windowHandle(), widget->mapTo(&edit.window, widget->rect().center()));
        return button->icon().pixmap(16).toImage().pixelColor(8, 8);
    };
    EXPECT_EQ(colorWithMouseOn(edit.widget), Qt::red);
    EXPECT_EQ(colorWithMouseOn(button), Qt::blue);
    EXPECT_EQ(colorWithMouseOn(edit.widget), Qt::red);

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_THAT(log.take(), ElementsAre("button"));
}

TEST_F(SingleLineEdit, CompletesFromTheNewestWordsInAnyCase)
{
    edit->EnableAutoComplete(true);
    edit->SetAutoComplete({L"Lemon"});
    edit->SetAutoComplete({L"A4", L"Letter"});
    test::flushEvents();
    // Lower-case "le" finds "Letter". "Lemon" begins with the same letters, but its list was
    // replaced by the second call.
    typeAt(0, "le");
    EXPECT_EQ(edit.widget->completer()->currentCompletion(), "Letter");

    edit->EnableAutoComplete(false);
    EXPECT_EQ(edit.widget->completer(), nullptr);
    edit->EnableAutoComplete(true);
    EXPECT_NE(edit.widget->completer(), nullptr);
}

TEST_F(SingleLineEdit, ColoursAreOpaqueAndTheLastOneIsRemembered)
{
    edit->SetBackgroundColor(0x0000FF);
    edit->SetTextColor(0xFF0000);
    EXPECT_EQ(edit.widget->grab().toImage().pixelColor(edit.widget->rect().center()), Qt::blue);
    EXPECT_EQ(edit.widget->palette().color(QPalette::Text), Qt::red);
    // The getter answers with the colour set last, here the text colour, even though the
    // background is still drawn blue.
    EXPECT_EQ(edit->GetBackgroundColor(), 0xFF0000);

    edit->SetBorderColor(0x00FF00);
    // Colours are passed as RRGGBB; the style sheet gets them with a full alpha byte in front, so
    // 00ff00 becomes ff00ff00.
    EXPECT_TRUE(edit.widget->styleSheet().endsWith("border-color:#ff00ff00;"));
}

TEST_F(SingleLineEdit, BalloonGoesWhenTheUserTypes)
{
    EXPECT_TRUE(edit->ShowBalloonTip(L"Name", L"It is taken.", BalloonTipIconType::Warning));
    EXPECT_TRUE(test::showsBalloon(*edit.widget, "It is taken."));
    QTest::keyClicks(edit.widget, "a");
    EXPECT_FALSE(test::showsBalloon(*edit.widget, "It is taken."));
}

// The 9 is corrected to 5, and the signal for that correction destroys the control while it is
// still at work. The QLineEdit lives on without its checks, so the x that follows stays and the
// text is "5x".
TEST_F(SingleLineEdit, HandlerMayDestroyTheControlDuringACorrection)
{
    edit->OnlyNumbers(true, 0, 5, nullptr, nullptr);
    edit->TextChanged.connect([&](const std::wstring&) { edit.control.reset(); });
    QTest::keyClicks(edit.widget, "9x");
    EXPECT_EQ(edit.widget->text(), "5x");
}

TEST_F(SingleLineEdit, WithoutItsWidgetIgnoresSettersAndAnswersNeutralValues)
{
    edit->SetAutoComplete({L"word"});
    edit->TextPasted.connect([&](const std::wstring&) { delete edit.widget; });
    QApplication::clipboard()->setText("text");
    // The key goes to the window, and only as a press, because the handler deletes the line edit
    // before the event has been dealt with.
    QTest::keyPress(edit.window.windowHandle(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(edit->GetWndPtr(), nullptr);

    edit->SetSuffix(L" mm");
    edit->EnableAutoComplete(true);
    edit->SetSelectAll();
    EXPECT_EQ(edit->GetText(), L"");
    EXPECT_EQ(edit->SelectionStart(), -1);
    EXPECT_FALSE(edit->ShowBalloonTip(L"", L"text", BalloonTipIconType::None));
}

} // namespace
} // namespace VUVUre
