#include "devhost/core/dates.h"

#include "devhost/core/entry_table.h"
#include "devhost/core/strings.h"
#include "sdk/entries/annotations.h"

#include <QDateTime>
#include <QLocale>

namespace devhost {
namespace {

using Date = _t_ZT_LumenDateTime;

Date* createDate(const QString& text)
{
    Date* date = create<Date>();
    date->text = text;
    return date;
}

} // namespace

QString currentPdfDate()
{
    return QLocale::c().toString(QDateTime::currentDateTimeUtc(), QStringLiteral("'D:'yyyyMMddHHmmss'Z'"));
}

void bindDates(EntryTable& table)
{
    table.bind<HostDateTimeNew>(create<Date>);
    table.bind<HostDateTimeNewFromText>(
        [](const char* text, int) { return createDate(text && *text ? QString::fromLatin1(text) : currentPdfDate()); });
    table.bind<HostDateTimeCopy>([](Date* date) { return date ? createDate(date->text) : nullptr; });
    table.bind<HostDateTimeDestroy>(destroy<Date>);
    table.bind<HostDateTimeToText>([](Date* date, _t_ZT_ByteString** out) { assign(out, date->text.toStdString()); });
}

} // namespace devhost
