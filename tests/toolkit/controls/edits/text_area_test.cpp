/*
 * Covers the plain and the rich multi-line edits: which changes they report, how they limit,
 * select, resize and style text, and what a paste may bring along. The two differ in reporting:
 * setting the same text again is silent in the plain edit but signalled by the rich one. Where a
 * test reuses one control for several steps, later steps build on the state that earlier ones
 * left.
 */
#include "tests/support/qt.h"
#include "tests/toolkit/support/form.h"
#include "tests/toolkit/support/signal_log.h"
#include "tests/toolkit/support/text_input.h"
#include "toolkit/controls/edits/multi_line_edit.h"
#include "toolkit/controls/edits/rich_edit.h"

#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <gmock/gmock.h>

namespace VUVUre {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using Format = RichEdit::CharFormat_;

TEST(MultiLineEdit, ReportsOnlyChangesThatLeaveADifferentText)
{
    test::Placed<MultiLineEdit> edit;
    edit.show();
    test::SignalLog log;
    log.watch(edit->TextEdited, "edited").watch(edit->TextChanged, "changed").watch(edit->FocusLost, "lost");

    // The second call leaves the text as it was, so the two calls together log one "changed".
    edit->SetText(L"one");
    edit->SetText(L"one");
    EXPECT_THAT(log.take(), ElementsAre("changed"));

    edit->SetLimitText(4);
    // "one" has three characters and the limit is 4: the a fits, the b is refused without any
    // signal.
    QTest::keyClicks(edit.widget, "ab");
    edit.widget->clearFocus();
    EXPECT_THAT(log.take(), ElementsAre("edited", "changed", "lost"));
    EXPECT_EQ(edit->GetText(), L"aone");
}

TEST(MultiLineEdit, LongPasteLosesItsEndInOneStepThatCanBeUndone)
{
    test::Placed<MultiLineEdit> edit;
    edit->SetText(L"ab\ncd");
    edit->SetLimitText(7);
    // Zero does not lift the limit; the paste below is still held to 7.
    edit->SetLimitText(0);
    edit->SetSel({1, 1});
    test::SignalLog log;
    log.watch(edit->TextEdited, "edited").watch(edit->TextChanged, "changed");

    test::paste(edit.widget, QString("𝄞𝄞𝄞 word\n").repeated(5'000));
    // The limit counts whole characters here, including the line break: a, two clefs, b, the
    // break, c and d make 7. What is cut is the end of the pasted text, never the text behind the
    // caret.
    EXPECT_EQ(edit->GetText(), L"a𝄞𝄞b\ncd");
    EXPECT_THAT(log.take(), ElementsAre("edited", "changed"));

    // A single undo has to suffice, so inserting and trimming must form one step in the undo
    // history.
    QTest::keyClick(edit.widget, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->GetText(), L"ab\ncd");
}

TEST(MultiLineEdit, AdaptiveHeightFollowsTheLines)
{
    test::Placed<MultiLineEdit> edit;
    edit.show();
    edit->SetAdaptiveHeight(true);
    const int oneLine = edit.widget->height();

    QTest::keyClick(edit.widget, Qt::Key_Return);
    EXPECT_EQ(edit.widget->height(), oneLine + edit.widget->fontMetrics().lineSpacing());
    QTest::keyClick(edit.widget, Qt::Key_Backspace);
    EXPECT_EQ(edit.widget->height(), oneLine);
}

TEST(MultiLineEdit, SelectsByStartAndEnd)
{
    test::Placed<MultiLineEdit> edit;
    edit->SetText(L"abc\ndef");
    // The steps share one control and depend on their order. An end of -1 reaches to the end of
    // the text, a start of -1 leaves the selection from the step before, an end before the start
    // collapses to the start, and 99 is clamped to the length of 7.
    const std::pair<TextSelection, TextSelection> steps[] = {
        {{2, -1}, {2, 7}},
        {{-1, 5}, {2, 7}},
        {{5, 3}, {5, 5}},
        {{1, 99}, {1, 7}},
    };
    for (const auto& [asked, selected] : steps) {
        edit->SetSel(asked);
        EXPECT_THAT(edit->GetSel(), FieldsAre(selected.start, selected.end));
    }

    delete edit.widget;
    edit->SetSel({0, 1});
    edit->SetAdaptiveHeight(true);
    EXPECT_THAT(edit->GetSel(), FieldsAre(0, 0));
}

TEST(MultiLineEdit, StyleThatIsAddedAndRemovedEndsUpRemoved)
{
    using flag = MultiLineEdit::flag;
    test::Placed<MultiLineEdit, QPlainTextEdit> edit;
    // The first argument lists the styles to remove, the second those to add. WordWrap is in both,
    // and removal wins.
    edit->SetStyle(flag::WordWrap | flag::Frame, flag::WordWrap | flag::ReadOnly | flag::Visible);

    EXPECT_EQ(edit.widget->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(edit.widget->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(edit.widget->isReadOnly());
    EXPECT_FALSE(edit.widget->isHidden());
}

TEST(RichEdit, PassesOnEveryChange)
{
    test::Placed<RichEdit> edit;
    edit->SetText(L"text");
    test::SignalLog log;
    log.watch(edit->TextEdited, "edited").watch(edit->TextChanged, "changed");

    edit->SetText(L"text");
    QTest::keyClicks(edit.widget, "a");
    EXPECT_THAT(log.take(), ElementsAre("changed", "edited", "changed"));

    // Formatting the selection leaves the characters alone and must not be reported as a change of
    // text.
    edit->SetSelectionCharFormat({20, 0xFF0000, Format::Bold, L""});
    EXPECT_THAT(log.take(), IsEmpty());
}

TEST(RichEdit, FormatReplacesThatOfTheSelection)
{
    test::Placed<RichEdit> edit;
    edit->SetText(L"some text");
    edit->SetSel({0, 4});
    EXPECT_THAT(edit->GetSelectionCharFormat(), FieldsAre(0, 0, 0, L""));

    // Each format replaces the previous one completely: the second drops the face and colour of
    // the first, and the last clears everything. Unset sizes and colours read back as 0, hence the
    // std::max below.
    const Format formats[] = {
        {20, 0x123456, Format::Italic | Format::StrikeOut, L"Serif"},
        {12, Format::kUnset, Format::Bold | Format::Underline, L""},
        {},
    };
    for (const Format& format : formats) {
        edit->SetSelectionCharFormat(format);
        EXPECT_THAT(edit->GetSelectionCharFormat(),
                    FieldsAre(std::max(format.size, 0), std::max(format.color, 0), format.flags, format.face));
    }
}

TEST(RichEdit, PastedFormatIsKeptOnlyOnRequest)
{
    // The clipboard takes ownership of the QMimeData, so it is not deleted here. It offers the
    // word both as HTML and as plain text, and both pastes draw on it.
    auto* clipboard = new QMimeData;
    clipboard->setHtml("<i>word</i>");
    clipboard->setText("word");
    QApplication::clipboard()->setMimeData(clipboard);
    test::Placed<RichEdit, QTextEdit> edit;

    edit.widget->paste();
    EXPECT_EQ(edit->GetSelectionCharFormat().flags, 0);
    edit->setAcceptRichText(true);
    edit.widget->paste();
    EXPECT_EQ(edit->GetSelectionCharFormat().flags, Format::Italic);
    EXPECT_EQ(edit->GetText(), L"wordword");
}

} // namespace
} // namespace VUVUre
