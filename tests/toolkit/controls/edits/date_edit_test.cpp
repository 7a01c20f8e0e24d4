/*
 * Tests a date edit for the values it accepts, the changes it reports and the picture it shows,
 * reading results from the control and the Qt widget. Dates and times are compared as lists of six
 * fields, from year to second. Further tests destroy the control inside its own signal and set the
 * widget to universal time, where local and universal readings of the same fields differ.
 */
#include "tests/support/qt.h"
#include "tests/support/time_zone.h"
#include "tests/toolkit/support/form.h"
#include "toolkit/controls/edits/date_edit.h"

#include <QDateEdit>
#include <QDir>

namespace VUVUre {
namespace {

std::vector<int> fieldsOf(const ZqDateTime& t)
{
    return {t.year, t.month, t.day, t.hour, t.minute, t.second};
}

TEST(DateEdit, TakesOnlyDatesAndTimesThatExistWithinItsRange)
{
    test::Placed<DateEdit, QDateEdit> edit;
    std::vector<std::vector<int>> reported;
    edit->DateTimeChanged.connect([&](ZqDateTime value) { reported.push_back(fieldsOf(value)); });

    const ZqDateTime leapDay{2024, 2, 29, 13, 5, 9};
    EXPECT_TRUE(edit->SetDateTime(leapDay));
    // A month 13, a 29 February outside a leap year and an hour 25 are refused. The edit keeps the
    // leap day and sends no signal for them.
    for (const ZqDateTime& bad : {ZqDateTime{2024, 13, 1}, ZqDateTime{2023, 2, 29}, ZqDateTime{2024, 1, 1, 25}})
        EXPECT_FALSE(edit->SetDateTime(bad));
    EXPECT_EQ(fieldsOf(edit->GetDateTime()), fieldsOf(leapDay));
    EXPECT_THAT(reported, testing::ElementsAre(fieldsOf(leapDay)));

    // One step up in the month section turns 29 February into March, and a change by the user is
    // reported like one from code.
    edit.widget->setCurrentSection(QDateEdit::MonthSection);
    QTest::keyClick(edit.widget, Qt::Key_Up);
    EXPECT_EQ(reported.back()[1], 3);

    // The date exists but lies before the allowed range. The call fails like the ones above, yet
    // it does move the edit, to its minimum.
    EXPECT_FALSE(edit->SetDateTime({1500, 6, 1}));
    EXPECT_EQ(edit->GetDateTime().year, edit.widget->minimumDate().year());

    delete edit.widget;
    EXPECT_FALSE(edit->SetDateTime(leapDay));
    EXPECT_EQ(fieldsOf(edit->GetDateTime()), fieldsOf({}));
    EXPECT_EQ(edit->GetWndPtr(), nullptr);
}

TEST(DateEdit, AHandlerOfTheChangeMayDestroyTheControl)
{
    test::Placed<DateEdit, QDateEdit> edit;
    edit->DateTimeChanged.connect([&](ZqDateTime) { edit.control.reset(); });

    // The control is gone before this call returns, so after the signal it may no longer touch its
    // own members, and it still has to answer true.
    EXPECT_TRUE(edit->SetDateTime({2025, 1, 31}));
    EXPECT_EQ(edit.widget->date(), QDate(2025, 1, 31));
}

TEST(DateEdit, AnEditInUniversalTimeTakesTheFieldsAsAsked)
{
    // Three hours east of universal time, so that the same fields name another moment in each.
    const test::TimeZone zone("EAST-3");
    test::Placed<DateEdit, QDateEdit> edit;
    edit.widget->setTimeSpec(Qt::UTC);

    const ZqDateTime asked{2025, 1, 31, 10, 20, 30};
    const bool taken = edit->SetDateTime(asked);

    EXPECT_TRUE(taken);
    EXPECT_EQ(fieldsOf(edit->GetDateTime()), fieldsOf(asked));
}

TEST(DateEdit, ShowsAPictureWhateverItsPathHolds)
{
    const QTemporaryDir folder;
    // Brackets, quotes and the semicolon have a meaning of their own in a Qt style sheet, so a
    // path placed there without escaping would break.
    const QString name = R"(a (b);"c".png)";
    QImage picture(12, 12, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(folder.filePath(name)));
    QDir::setCurrent(folder.path());

    test::Placed<DateEdit, QDateEdit> edit;
    edit.widget->setCalendarPopup(true);
    const auto showsPicture = [&] {
        const QImage shown = edit.widget->grab().toImage();
        // A single pure red pixel in the middle row is enough, wherever the picture sits.
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixelColor(x, shown.height() / 2) == Qt::red)
                return true;
        }
        return false;
    };

    edit->LoadPicture(name.toStdWString());
    // The relative name no longer leads to the file once the directory changes, so the picture
    // must not depend on a later lookup by that name.
    QDir::setCurrent("/");
    EXPECT_TRUE(showsPicture());
    // A file that cannot be read removes the earlier picture.
    edit->LoadPicture(L"missing.png");
    EXPECT_FALSE(showsPicture());
}

} // namespace
} // namespace VUVUre
