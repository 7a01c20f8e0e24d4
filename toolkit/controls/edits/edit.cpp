#include "toolkit/controls/edits/edit.h"

#include "toolkit/controls/edits/edit_impl.h"
#include "toolkit/controls/edits/text_field.h"
#include "toolkit/core/colors.h"
#include "toolkit/core/enum_conversions.h"
#include "toolkit/core/strings.h"

#include <QPalette>

#include <utility>

namespace VUVUre {

Edit::Edit()
    : BaseGUIObject(ControlType::Edit)
    , d(*this)
{}

QLineEdit* Edit::GetWndPtr() const
{
    return d->widget();
}

void Edit::SetText(const std::wstring& text)
{
    d->SetText(toQString(text));
}

std::wstring Edit::GetText() const
{
    return toWString(d->withWidget(&QLineEdit::text));
}

void Edit::SetPlaceHolderText(const std::wstring& text)
{
    d->withWidget(&QLineEdit::setPlaceholderText, toQString(text));
}

void Edit::SetSuffix(const std::wstring& suffix)
{
    d->SetSuffix(toQString(suffix));
}

void Edit::SetLimitText(int length)
{
    d->withWidget(&QLineEdit::setMaxLength, length);
}

void Edit::SetReadOnly(bool readOnly)
{
    d->withWidget(&QLineEdit::setReadOnly, readOnly);
}

bool Edit::IsReadOnly() const
{
    return d->withWidget(&QLineEdit::isReadOnly);
}

void Edit::SetPasswordMode(PasswordMode mode)
{
    d->withWidget(&QLineEdit::setEchoMode, mode == PasswordMode::On ? QLineEdit::Password : QLineEdit::Normal);
}

PasswordMode Edit::GetPasswordMode() const
{
    return d->withWidget(&QLineEdit::echoMode) == QLineEdit::Password ? PasswordMode::On : PasswordMode::Off;
}

void Edit::OnlyNumbers(bool on, int min, int max, std::shared_ptr<PromptsPopup> invalidHint,
                       std::shared_ptr<PromptsPopup> rangeHint)
{
    d->numberChecker.setIntegerMode(on, min, max, {std::move(invalidHint), std::move(rangeHint)});
}

void Edit::OnlyNumbers(bool on, double min, double max, std::shared_ptr<PromptsPopup> invalidHint, int precision)
{
    OnlyNumbers(on, min, max, std::move(invalidHint), nullptr, precision);
}

void Edit::OnlyNumbers(bool on, double min, double max, std::shared_ptr<PromptsPopup> invalidHint,
                       std::shared_ptr<PromptsPopup> rangeHint, int precision)
{
    d->numberChecker.setDecimalMode(on, min, max, precision, {std::move(invalidHint), std::move(rangeHint)});
}

int Edit::IsSetOnlyNumbers() const
{
    return static_cast<int>(d->numberChecker.mode());
}

void Edit::SetAutoComplete(const std::vector<std::wstring>& words)
{
    d->autoComplete = std::make_unique<AutoComplete>(words, d->widget());
}

void Edit::EnableAutoComplete(bool on)
{
    if (d->autoComplete)
        d->autoComplete->setEnabled(on);
}

void Edit::SetFocus()
{
    d->withWidget(qOverload<>(&QWidget::setFocus));
}

void Edit::SetSelectAll()
{
    const auto keptImpl = d.shared();
    SetFocus();
    keptImpl->withWidget(&QLineEdit::selectAll);
}

void Edit::SetCursorPosition(int position)
{
    if (position < 0)
        return;

    d->withWidget([position](QLineEdit& field) {
        field.setCursorPosition(characterBoundary(field.text(), position));
        field.setFocus();
    });
}

int Edit::GetCursorPosition() const
{
    return d->withWidget(&QLineEdit::cursorPosition);
}

void Edit::SetSelection(int start, int end)
{
    d->withWidget(selectRange, start, end);
}

int Edit::SelectionStart() const
{
    return d->withWidgetOr(-1, &QLineEdit::selectionStart);
}

int Edit::SelectionLength() const
{
    return d->withWidget(&QLineEdit::selectionLength);
}

void Edit::SetTextAlign(TextAlign align)
{
    d->withWidget(&QLineEdit::setAlignment, toQt(align));
}

void Edit::SetFrameMode(bool framed)
{
    d->withWidget(&QLineEdit::setFrame, framed);
}

bool Edit::GetFrameMode() const
{
    return d->withWidget(&QLineEdit::hasFrame);
}

void Edit::SetBackgroundColor(int color)
{
    d->withWidget([&](QWidget& widget) {
        d->color = color;
        fillBackground(widget, static_cast<QRgb>(color));
    });
}

void Edit::SetTextColor(int color)
{
    d->withWidget([&](QWidget& widget) {
        d->color = color;
        setForeground(widget, static_cast<QRgb>(color));
    });
}

int Edit::GetBackgroundColor() const
{
    return d->color;
}

int Edit::GetTextColor() const
{
    return d->color;
}

void Edit::SetPlaceHolderTextColor(RGBColor color)
{
    d->withWidget(setPaletteColor, QPalette::PlaceholderText, color);
}

void Edit::SetBorderColor(unsigned int color)
{
    const QString sheet = QStringLiteral("border-style: outset; border-width: 1px;  border-color:%1;");
    d->withWidget(&QWidget::setStyleSheet, sheet.arg(QColor(color).name(QColor::HexArgb)));
}

void Edit::SetBorderRadius(int) {}

void Edit::EnableExtendedButton(const std::wstring& normalIcon, const std::wstring& hoverIcon)
{
    d->withWidget(&EditQt::EnableExtendedButton, normalIcon, hoverIcon);
}

void Edit::ExtendedButtonSetImage(const std::wstring& normalIcon, const std::wstring& hoverIcon)
{
    d->withWidget([&](EditQt& widget) { widget.ExtendedButtonSetImage(normalIcon, hoverIcon); });
}

void Edit::ExtendedButtonSetImage(const unsigned char* data, int size, ImageTypes type, bool hover)
{
    d->withWidget([&](EditQt& widget) { widget.ExtendedButtonSetImage(data, size, type, hover); });
}

bool Edit::ShowBalloonTip(const std::wstring& title, const std::wstring& text, BalloonTipIconType icon)
{
    return d->fieldBalloon.show(d->widget(), title, text, icon);
}

bool Edit::HideBalloonTip()
{
    d->fieldBalloon.hide();
    return d->widget() != nullptr;
}

std::shared_ptr<BaseImplQt> Edit::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre
