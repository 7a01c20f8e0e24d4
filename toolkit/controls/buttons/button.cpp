#include "toolkit/controls/buttons/button.h"

#include "toolkit/controls/buttons/button_impl.h"
#include "toolkit/controls/buttons/button_qt.h"
#include "toolkit/core/fonts.h"
#include "toolkit/core/strings.h"

namespace VUVUre {

Button::Button()
    : BaseGUIObject(ControlType::Button)
    , d(*this, new ButtonQt)
{}

Button::Button(QPushButton* pushButton)
    : BaseGUIObject(ControlType::Button)
    , d(*this, pushButton)
{}

bool Button::Create(QWidget* parent)
{
    return d->Create(parent);
}

void Button::SetText(const std::wstring& text)
{
    d->SetText(toQString(text));
}

std::wstring Button::GetText() const
{
    return toWString(d->GetText());
}

void Button::SetFont(const FontData& font)
{
    d->withWidget([&font](QPushButton& button) {
        button.setFont(mergedFont(button.font(), font));
        button.repaint();
    });
}

FontData Button::GetFont() const
{
    return d->withWidget([](const QPushButton& button) { return resolvedFontData(button.font()); });
}

void Button::SetChecked(bool checked)
{
    d->withWidget([checked](QPushButton& button) {
        button.setCheckable(true);
        button.setChecked(checked);
    });
}

bool Button::GetCheck() const
{
    return d->withWidget(&QPushButton::isChecked);
}

void Button::InsertMenuBar(std::shared_ptr<ContextMenu> menu, bool showArrow)
{
    d->setMenu(std::move(menu), showArrow);
}

void Button::RemoveMenuBar()
{
    d->setMenu(nullptr, false);
}

void Button::LoadPicture(const std::wstring& path, ScalePicture scale, int iconSize, bool)
{
    d->LoadPictureEx(path, scale, iconSize, QIcon::Normal);
}

void Button::LoadPicture(const unsigned char* data, int length, ImageTypes type, ScalePicture scale, int iconSize, bool)
{
    d->LoadPictureEx(data, length, type, scale, iconSize, QIcon::Normal);
}

void Button::LoadPictureDisabled(const std::wstring& path, ScalePicture scale, int iconSize, bool)
{
    d->LoadPictureEx(path, scale, iconSize, QIcon::Disabled);
}

void Button::LoadPictureDisabled(const unsigned char* data, int length, ImageTypes type, ScalePicture scale,
                                 int iconSize, bool)
{
    d->LoadPictureEx(data, length, type, scale, iconSize, QIcon::Disabled);
}

void Button::SetStyle(ButtonStyle style)
{
    d->UseTextAndIcon(style);
}

void Button::UseTextAndIcon(ButtonStyle style)
{
    d->UseTextAndIcon(style);
}

Button::ButtonStyle Button::GetStyle() const
{
    return d->style();
}

void Button::SetTextColor(int color)
{
    d->SetTextColor(static_cast<RGBColor>(color));
}

void Button::SetTextColor(RGBColor normal, RGBColor disabled)
{
    d->SetTextColor(normal, disabled);
}

void Button::SetBackgroundColor(unsigned int color, bool allStates)
{
    d->SetBackgroundColor(color, allStates);
}

void Button::SetBackgroundColor(RGBColor normal, RGBColor hover, RGBColor disabled, RGBColor focus, RGBColor pressed)
{
    d->SetBackgroundColor(normal, hover, disabled, focus == kDerivedColor ? hover : focus,
                          pressed == kDerivedColor ? normal : pressed);
}

void Button::SetBorderColor(RGBColor normal, RGBColor hover, RGBColor disabled)
{
    d->SetBorderColor(normal, hover, disabled);
}

void Button::SetRoundedButtonCornerRadius(int radius)
{
    d->SetRoundedButtonCornerRadius(radius);
}

int Button::GetRoundedButtonCornerRadius() const
{
    return d->cornerRadius();
}

void Button::DisableFocusRect(bool disable)
{
    d->DisableFocusRect(disable);
}

bool Button::IsDisableFocusRect() const
{
    return d->isFocusRectDisabled();
}

void Button::GeneratePictureDisabled(bool) {}

void Button::Use3dStyle() {}

std::shared_ptr<BaseImplQt> Button::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre
