#include "devhost/pdf/line_ends.h"

#include <gtest/gtest.h>

namespace {

struct LineEnd {
    const char16_t* line;
    const char16_t* next;
    const char16_t* joined; ///< Null when the lines stay apart.
};

// A soft hyphen only ever marks where a word may break; the script's own case tells a broken word elsewhere.
constexpr LineEnd kLineEnds[] = {
    {u"a wide estu-", u"ary", u"a wide estuary"},
    {u"co-", u"operate", u"cooperate"},
    {u"pages 10-", u"12", u"pages 10-12"},
    {u"North-", u"East", u"North-East"},
    {u"estu\u00AD", u"ary", u"estuary"},
    {u"Mac\u00AD", u"Donald", u"MacDonald"},
    {u"10\u00AD", u"12", u"1012"},
    {u"слож-", u"ный", u"сложный"},
    {u"cafe\u0301-", u"teria", u"caf\u0065\u0301teria"},
    {u"\U0001E922\U0001E923-", u"\U0001E924", u"\U0001E922\U0001E923\U0001E924"}, // Adlam, with its small letters
    {u"日本-", u"語", u"日本-語"},
    {u"-", u"x", nullptr},
    {u"East Bay -", u"x", nullptr},
    {u"estu-", u"", nullptr},
    {u"estuary", u"ary", nullptr},
};

TEST(LineEnds, AHyphenThatBrokeAWordGoesAndOneThatJoinsTwoStays)
{
    for (const LineEnd& end : kLineEnds) {
        const QString line = QString::fromUtf16(end.line);
        QString text = line;
        const bool joined = devhost::pdf::joinHyphenated(text, QString::fromUtf16(end.next));
        EXPECT_EQ(joined, end.joined != nullptr) << line.toStdString();
        EXPECT_EQ(text, QString::fromUtf16(end.joined ? end.joined : end.line)) << line.toStdString();
    }
}

} // namespace
