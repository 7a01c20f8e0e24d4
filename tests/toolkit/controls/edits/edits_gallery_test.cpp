/*
 * Fills a gallery form with edits in different states, such as a suffix, a password, an icon
 * button, error colours and formatted text, and saves a picture of the result.
 */
#include "tests/support/pictures.h"
#include "tests/toolkit/support/form.h"
#include "toolkit/controls/edits/edit.h"
#include "toolkit/controls/edits/multi_line_edit.h"
#include "toolkit/controls/edits/rich_edit.h"

#include <gtest/gtest.h>

namespace VUVUre {
namespace {

TEST(Gallery, EditsOfEveryKind)
{
    test::Form form = test::Form::fromGallery("edits");
    const auto length = form.control<Edit>("length");
    length->SetSuffix(L" mm");
    length->SetTextAlign(TextAlign::Right);
    form.control<Edit>("password")->SetPasswordMode(PasswordMode::On);

    const auto search = form.control<Edit>("search");
    const QByteArray icon = test::iconFile({16, 32});
    search->EnableExtendedButton(L"", L"");
    search->ExtendedButtonSetImage(test::bytesOf(icon), icon.size(), ImageTypes::Ico, false);

    const auto rejected = form.control<Edit>("rejected");
    rejected->SetTextColor(0xC62828);
    rejected->SetBorderColor(0xC62828);

    const auto rich = form.control<RichEdit>("rich");
    rich->SetSel({0, 9});
    rich->SetSelectionCharFormat({14, 0x3E75C7, RichEdit::CharFormat_::Bold, L""});
    // Collapses the selection, so the picture shows the bold text without a highlight over it.
    rich->SetSel({0, 0});

    form.show();
    const auto notes = form.control<MultiLineEdit>("notes");
    notes->SetScrollBarPolicy(MultiLineEdit::ScrollBarPolicy::AlwaysOff);
    notes->SetAdaptiveHeight(true);
    // The test sets just the suffix; the 210 comes from the form, so a suffix must join text that
    // is already there.
    EXPECT_EQ(length->GetText(), L"210 mm");
    form.savePicture("edits_filled");
}

} // namespace
} // namespace VUVUre
