#include "common/date_time.h"

#include <gmock/gmock.h>

#include <ctime>

namespace {

TEST(DateTime, TheOffsetIsPositiveEastOfUtc)
{
    qputenv("TZ", "EAST-5:30");
    tzset();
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
