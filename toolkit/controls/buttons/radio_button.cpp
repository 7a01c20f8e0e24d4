/*
 * Joins a Qt radio button to the toolkit's control interface. Text and check state pass straight
 * through `d` to the widget, while both picture loaders decode first and then meet in
 * `SetPixmap()`. Qt's `toggled` and `clicked` signals share one flag, which decides whether a
 * click is followed by `CheckedByClick`.
 */
#include "toolkit/controls/buttons/radio_button.h"

#include "toolkit/core/control_impl.h"
#include "toolkit/core/pictures.h"
#include "toolkit/core/strings.h"

#include <QRadioButton>

#include <utility>

namespace VUVUre {

class RadioButtonQt : public QRadioButton
{
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;
};

class RadioButton::impl : public ControlImpl<RadioButton, RadioButtonQt>
{
public:
    explicit impl(RadioButton& owner)
        : ControlImpl(owner)
    {
        // Qt emits `toggled` before `clicked`, so the flag is up to date when the click handler
        // runs. Being unchecked does not clear it: after `SetCheck()` has turned the button on,
        // the next click fires both signals, and a second click fires only `Clicked`.
        onSignal(widget(), &QRadioButton::toggled, [this](bool checked) { m_turnedOn = m_turnedOn || checked; });
        onSignal(widget(), &QRadioButton::clicked, [this] {
            fire(&RadioButton::Clicked);
            if (m_turnedOn)
                fire(&RadioButton::CheckedByClick);
            m_turnedOn = false;
        });
    }

    void SetPixmap(const QPixmap& picture, ScalePicture scale)
    {
        withWidget([&](QRadioButton& button) {
            const QPixmap scaled = VUVUreUtils::ScaleBitmap(picture, scale, button.size());
            button.setText({});
            // A null pixmap has no usable size, so the icon size stays as it was and the button
            // just gets an empty icon.
            if (!scaled.isNull())
                button.setIconSize(scaled.size());
            button.setIcon(scaled);
            button.repaint();
        });
    }

private:
    bool m_turnedOn = false;
};

RadioButton::RadioButton()
    : BaseGUIObject(ControlType::RadioButton)
    , d(*this)
{}

void RadioButton::SetText(const std::wstring& text)
{
    d->changeWidget(&QRadioButton::setText, toQString(text));
}

std::wstring RadioButton::GetText() const
{
    return toWString(d->withWidget(&QRadioButton::text));
}

void RadioButton::SetCheck()
{
    d->withWidget(&QRadioButton::setChecked, true);
}

bool RadioButton::Checked() const
{
    return d->withWidget(&QRadioButton::isChecked);
}

void RadioButton::LoadPicture(const std::wstring& path, ScalePicture scale, int iconSize)
{
    d->SetPixmap(decodePicture(path, iconSize), scale);
}

void RadioButton::LoadPicture(const unsigned char* data, int length, ImageTypes type, ScalePicture scale, int iconSize)
{
    d->SetPixmap(decodePicture(data, length, type, iconSize), scale);
}

void RadioButton::SetGroupInfo(std::shared_ptr<GroupInfo> info)
{
    m_groupInfo = std::move(info);
}

std::shared_ptr<GroupInfo> RadioButton::GetGroupInfo() const
{
    return m_groupInfo;
}

std::shared_ptr<BaseImplQt> RadioButton::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre

#include "radio_button.moc"
