#include "toolkit/controls/edits/date_edit.h"

#include "toolkit/core/control_impl.h"
#include "toolkit/core/strings.h"

#include <QDateEdit>
#include <QFileInfo>

namespace VUVUre {
namespace {

ZqDateTime recordOf(const QDateTime& dateTime)
{
    const auto field = [](int value) { return static_cast<std::uint16_t>(value); };
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    return {field(date.year()), field(date.month()),  field(date.day()),
            field(time.hour()), field(time.minute()), field(time.second())};
}

QString dropDownSheet(QString picturePath)
{
    picturePath.replace('\\', R"(\\)").replace('"', R"(\")").replace('\n', R"(\00000a)");
    return "QDateEdit::drop-down{background-color: white;image: url(\"" + picturePath + "\");image-position: left;}";
}

} // namespace

class DateEditQt : public QDateEdit
{
    Q_OBJECT
};

class DateEdit::impl : public ControlImpl<DateEdit, DateEditQt>
{
public:
    explicit impl(DateEdit& owner)
        : ControlImpl(owner)
    {
        onSignal(widget(), &QDateEdit::dateTimeChanged,
                 [this](const QDateTime& value) { fire(&DateEdit::DateTimeChanged, recordOf(value)); });
    }
};

DateEdit::DateEdit()
    : BaseGUIObject(ControlType::DateEdit)
    , d(*this)
{}

bool DateEdit::SetDateTime(const ZqDateTime& dateTime)
{
    // Each half is checked alone, because QDateTime takes a time that does not exist for midnight.
    const QDate date(dateTime.year, dateTime.month, dateTime.day);
    const QTime time(dateTime.hour, dateTime.minute, dateTime.second);
    const QDateTime value(date, time);
    if (!date.isValid() || !time.isValid() || !value.isValid())
        return false;

    // The edit moves a date outside its range to the nearer end, and a handler of the change may destroy the widget.
    // The fields are compared, not the moments: an edit in universal time takes the fields as they are.
    const auto self = d.shared();
    self->withWidget(&QDateEdit::setDateTime, value);
    return self->withWidget([&](const QDateEdit& edit) { return edit.date() == date && edit.time() == time; });
}

ZqDateTime DateEdit::GetDateTime() const
{
    return d->withWidget([](const QDateEdit& edit) { return recordOf(edit.dateTime()); });
}

void DateEdit::LoadPicture(const std::wstring& path)
{
    const QFileInfo file(toQString(path));
    d->withWidget(&QWidget::setStyleSheet, file.isFile() ? dropDownSheet(file.absoluteFilePath()) : QString());
}

void DateEdit::LoadPicture(const unsigned char*, int, ImageTypes) {}

QWidget* DateEdit::GetWndPtr() const
{
    return d->widget();
}

std::shared_ptr<BaseImplQt> DateEdit::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre

#include "date_edit.moc"
