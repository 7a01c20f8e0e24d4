/*
 * Checks the tooltip's markup by reading it back as the plain text that a user sees.
 */
#include "common/tool_tips.h"
#include "tests/support/qt.h"

#include <QTextDocumentFragment>

namespace Common {
namespace {

QString shown(const QString& html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().trimmed();
}

TEST(ToolTips, TitleIsPlainTextOnOneLineWithItsShortcut)
{
    const QKeySequence shortcut(Qt::CTRL + Qt::Key_Less);
    // The title's %2 and tags must come out as typed, not as a placeholder or markup.
    EXPECT_EQ(shown(ConstructToolTip("<b> %2\ntag", "One\n<i>two</i>", shortcut)), "<b> %2tag (Ctrl+<)\nOne\ntwo");
    EXPECT_EQ(shown(ConstructToolTip({}, "Alone", shortcut)), "Alone");
    EXPECT_TRUE(ConstructToolTip({}, {}, shortcut).isNull());
}

} // namespace
} // namespace Common
