/*
 * Checks how tool tip text is broken into lines and which of several tips appears at a position.
 * The first test calls the text function directly, with widths measured in the tool tip font so
 * that the cases don't depend on one font's size. The second registers tips with a dialog, sends
 * help events and reads the shown text back from QToolTip.
 */
#include "tests/support/qt.h"
#include "tests/toolkit/support/form.h"
#include "toolkit/core/dialog/tool_tip_text.h"

#include <QHelpEvent>
#include <QToolTip>

#include <gtest/gtest.h>

namespace VUVUre {
namespace {

// Blanks and line feeds survive inside this wrapper, so the expected texts must match them
// exactly.
QString block(const QString& content)
{
    return "<div style = 'white-space:pre'>" + content + "</div>";
}

TEST(ToolTips, BreakAtSpacesLineFeedsOrWhereTheyOverflow)
{
    const QFontMetrics metrics(QToolTip::font());
    const int sixWide = metrics.horizontalAdvance("oooooo");
    // A line may overhang its width by 2 pixels; this one holds six letters, but not the blank after them.
    const int sixWithoutTheBlank = metrics.horizontalAdvance("oooooo ") - 3;
    // Blanks stay at the end of the line they close, and a line feed right after an overflowing
    // blank adds no second break. Width 0 turns breaking off, titles are never broken, and a
    // character outside the basic plane must not be split into its surrogates.
    const struct {
        std::wstring text;
        std::wstring title;
        int maxWidth;
        QString expected;
    } cases[] = {
        {L"oo oo oooo", L"", sixWide, "oo oo <br>oooo"},
        {L"oooooooooo", L"", sixWide, "oooooo<br>oooo"},
        {L"oo\noo oooooo", L"", sixWide, "oo<br>oo <br>oooooo"},
        {L"oooooo \noo", L"", sixWithoutTheBlank, "oooooo <br>oo"},
        {L"oooooo   \noo", L"", sixWithoutTheBlank, "oooooo   <br>oo"},
        {L"oo\n<i>oooooooooo</i>", L"", 0, "oo\n<i>oooooooooo</i>"},
        {L"oooo oooo", L"oooooooooo", sixWide, "<b>oooooooooo</b><br>oooo oooo"},
        {L"𝄞𝄞", L"", 1, "𝄞<br>𝄞"},
    };
    for (const auto& [text, title, maxWidth, expected] : cases)
        EXPECT_EQ(toolTipText(text, title, maxWidth), block(expected));
}

TEST(ToolTips, TheFirstWhoseAreaHoldsTheMouseIsShown)
{
    test::Form form(test::widgetXml("QCheckBox", "box"));
    form.show();
    QWidget* box = form.widget("box");
    const auto askAt = [](QWidget* widget, QPoint position) {
        QHelpEvent help(QEvent::ToolTip, position, widget->mapToGlobal(position));
        QCoreApplication::sendEvent(widget, &help);
        return QToolTip::text();
    };

    // Covers 0 to 2 both ways, so (2, 2) is the last point inside. It is registered first and
    // therefore wins there over the tip for the whole box.
    const QRect corner(0, 0, 3, 3);
    form.dialog().SetToolTip(form.control("box"), L"corner", L"", 0, &corner);
    form.dialog().SetToolTip(form.control("box"), L"whole", L"", 0, nullptr);
    form.dialog().SetToolTip(nullptr, L"dialog", L"", 0, &corner);

    EXPECT_EQ(askAt(box, {2, 2}), block("corner"));
    EXPECT_EQ(askAt(box, box->rect().bottomRight()), block("whole"));
    EXPECT_EQ(askAt(form.window(), {0, 0}), block("dialog"));
    // The accessible name comes from the tip without an area; the dialog has only a tip with one,
    // so its name stays empty.
    EXPECT_EQ(box->accessibleName(), "whole");
    EXPECT_EQ(form.window()->accessibleName(), "");
}

} // namespace
} // namespace VUVUre
