#include "common/date_time.h"

#include <QLocale>

namespace CommonTime {

QDateTime GetTimeDaye()
{
    return QDateTime::currentDateTime();
}

quint16 Getdateyear(const QDateTime& dateTime)
{
    return static_cast<quint16>(dateTime.date().year());
}

quint16 Getdatemonth(const QDateTime& dateTime)
{
    return static_cast<quint16>(dateTime.date().month());
}

quint16 Getdateday(const QDateTime& dateTime)
{
    return static_cast<quint16>(dateTime.date().day());
}

quint16 GetdatedayOfWeek(const QDateTime& dateTime)
{
    return static_cast<quint16>(dateTime.date().dayOfWeek());
}

quint16 Gettimehour(const QDateTime& dateTime)
{
    return static_cast<quint16>(dateTime.time().hour());
}

quint16 Gettimeminute(const QDateTime& dateTime)
{
    return static_cast<quint16>(dateTime.time().minute());
}

quint16 Gettimesecond(const QDateTime& dateTime)
{
    return static_cast<quint16>(dateTime.time().second());
}

quint16 Gettimemsec(const QDateTime& dateTime)
{
    return static_cast<quint16>(dateTime.time().msec());
}

int Gettimeseconds()
{
    return GetTimeDaye().offsetFromUtc();
}

std::wstring dateTimetoWString()
{
    return QLocale::c().toString(GetTimeDaye(), QStringLiteral("yyyyMMdd-hhmmss")).toStdWString();
}

} // namespace CommonTime
