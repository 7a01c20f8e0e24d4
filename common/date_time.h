#pragma once

/// \file
/// The machine's local date and time.

#include <QDateTime>

#include <string>

namespace CommonTime {

QDateTime GetTimeDaye();

quint16 Getdateyear(const QDateTime& dateTime);
quint16 Getdatemonth(const QDateTime& dateTime);
quint16 Getdateday(const QDateTime& dateTime);
/// 1 for Monday to 7 for Sunday.
quint16 GetdatedayOfWeek(const QDateTime& dateTime);

quint16 Gettimehour(const QDateTime& dateTime);
quint16 Gettimeminute(const QDateTime& dateTime);
quint16 Gettimesecond(const QDateTime& dateTime);
quint16 Gettimemsec(const QDateTime& dateTime);

/// The time zone's present offset from UTC in seconds, positive east of it.
int Gettimeseconds();

/// The present time, as in "20240203-090507".
std::wstring dateTimetoWString();

} // namespace CommonTime
