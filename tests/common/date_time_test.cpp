#include "common/date_time.h"
#include "tests/support/time_zone.h"

#include <gmock/gmock.h>

namespace {

TEST(DateTime, TheOffsetIsPositiveEastOfUtc)
{
    const test::TimeZone zone("EAST-5:30");
    EXPECT_EQ(CommonTime::Gettimeseconds(), 19'800);
}

TEST(DateTime, TheStampReadsBackAsThePresentSecond)
{
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const QString stamp = QString::fromStdWString(CommonTime::dateTimetoWString());
    const qint64 stamped = QDateTime::fromString(stamp, "yyyyMMdd-HHmmss").toSecsSinceEpoch();
    EXPECT_GE(stamped, before);
    EXPECT_LE(stamped, QDateTime::currentSecsSinceEpoch());
}

TEST(DateTime, SundayIsTheSeventhDay)
{
    EXPECT_EQ(CommonTime::GetdatedayOfWeek(QDate(2024, 2, 4).startOfDay()), 7);
}

} // namespace
