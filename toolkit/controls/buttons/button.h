#pragma once

#include "toolkit/core/control.h"

#include <memory>
#include <string>

class QPushButton;

namespace VUVUre {

/// A push button with a choice of looks, a picture and a drop-down menu. Forms call it "QPushButton".
///
/// It has Qt's own look until it is given a style or a colour. Choosing a style discards the colours, so that comes
/// first:
///
///     button->SetStyle(Button::ButtonStyle::Rounded);
///     button->SetBackgroundColor(0x2B90FF, true);
///     button->OnClick.connect([] { send(); });
class Button : public BaseGUIObject
{
public:
    class impl;

    enum class ButtonStyle : int {
        None = 0, ///< Choosing it keeps the present look.
        Flat = 1,
        PictureAboveText = 2,
        PictureOnly = 3, ///< Drops the text, and any text that is set later.
        Rounded = 4,     ///< An automatic corner radius follows the height.
        Plus = 5,        ///< Puts "+ " before the text, each time it is chosen.
        PlainText = 6,
        Link = 7,         ///< Underlined, with a focus border only when the focus did not come from the mouse.
        RoundedFixed = 8, ///< The corner radius stays as it was when the style was chosen.
        RoundedPictureAboveText = 9,
    };

    /// As a focus colour this means the hover colour; as a pressed colour, the normal one.
    static constexpr RGBColor kDerivedColor = 0xFFFFFFFF;

    /// The button was clicked and its menu, if it has one, has closed again.
    Signal<> OnClick;

    Button();

    /// Drives an existing push button, which gets neither the menu arrow nor the link's underline.
    explicit Button(QPushButton* pushButton);

    /// Unlike most controls, a button does not record its parent window.
    bool Create(QWidget* parent) override;

    void SetText(const std::wstring& text);
    /// Once a button has shown a picture above its text, this is the text below that picture, whatever the style.
    std::wstring GetText() const;
    void SetFont(const FontData& font);
    FontData GetFont() const;

    /// Makes the button checkable first.
    virtual void SetChecked(bool checked);
    virtual bool GetCheck() const;

    /// Opens `menu` below the button on each click.
    void InsertMenuBar(std::shared_ptr<ContextMenu> menu, bool showArrow);
    void RemoveMenuBar();

    // Pictures. They are scaled to the button's present size less its margins. `iconSize` chooses among the pictures of
    // an icon; the flag is not used. A picture that cannot be read removes the earlier one.

    virtual void LoadPicture(const std::wstring& path, ScalePicture scale, int iconSize, bool flag);
    virtual void LoadPicture(const unsigned char* data, int length, ImageTypes type, ScalePicture scale, int iconSize,
                             bool flag);
    virtual void LoadPictureDisabled(const std::wstring& path, ScalePicture scale, int iconSize, bool flag);
    virtual void LoadPictureDisabled(const unsigned char* data, int length, ImageTypes type, ScalePicture scale,
                                     int iconSize, bool flag);

    // The look. A setter changes only what the present style shows: a flat button gets no border from a border colour.

    virtual void SetStyle(ButtonStyle style);
    /// The same as SetStyle().
    virtual void UseTextAndIcon(ButtonStyle style);
    virtual ButtonStyle GetStyle() const;

    /// 0xRRGGBB; an alpha byte is ignored.
    virtual void SetTextColor(int color);
    void SetTextColor(RGBColor normal, RGBColor disabled);
    /// An opaque colour for the normal and the hovered button or, with `allStates`, for every background and border.
    void SetBackgroundColor(unsigned int color, bool allStates);
    void SetBackgroundColor(RGBColor normal, RGBColor hover, RGBColor disabled, RGBColor focus = kDerivedColor,
                            RGBColor pressed = kDerivedColor);
    /// The hover colour is also that of the focused button.
    void SetBorderColor(RGBColor normal, RGBColor hover, RGBColor disabled);

    /// Below 1 the radius is automatic: half the height.
    void SetRoundedButtonCornerRadius(int radius);
    int GetRoundedButtonCornerRadius() const;
    void DisableFocusRect(bool disable);
    bool IsDisableFocusRect() const;

    // Qt greys pictures and draws bevels as it sees fit: these two change nothing.
    virtual void GeneratePictureDisabled(bool generate);
    void Use3dStyle();

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
