#pragma once

#include "toolkit/core/control.h"

#include <cstdint>
#include <memory>
#include <string>

namespace VUVUre {

/// A local date and time. Nothing checks that it exists.
struct ZqDateTime {
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
};

/// A field for a date, which also keeps a time of day. Forms call it "QDateEdit".
class DateEdit : public BaseGUIObject
{
public:
    class impl;

    /// The value has changed, by the user or through SetDateTime().
    Signal<ZqDateTime> DateTimeChanged;

    DateEdit();

    /// True when the edit now holds the date and time. False, with nothing changed, for a date or a time that does not
    /// exist and when the widget is gone; false too for a date outside the edit's range, which moves it to the nearer
    /// end.
    bool SetDateTime(const ZqDateTime& dateTime);
    /// All zeros when the widget is gone.
    ZqDateTime GetDateTime() const;

    /// Puts the picture on the drop-down button, in place of the widget's whole style sheet. A file that does not
    /// exist removes both.
    virtual void LoadPicture(const std::wstring& path);
    /// A style sheet cannot show a picture from memory: this changes nothing.
    virtual void LoadPicture(const unsigned char* data, int size, ImageTypes type);

    /// The widget, or null when it is gone.
    QWidget* GetWndPtr() const;

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
