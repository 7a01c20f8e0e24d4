#pragma once

#include "toolkit/controls/buttons/button.h"
#include "toolkit/core/control_impl.h"

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>

#include <initializer_list>

class QLabel;

namespace VUVUre {

class PictureLabel;

/// A button's look is its style sheet: a style brings a built-in sheet, and each setter edits one property of it.
class Button::impl : public ControlImpl<Button, QPushButton>
{
public:
    template<typename Widget>
    impl(Button& owner, Widget* button)
        : ControlImpl(owner, button)
    {
        if (button)
            adopt(*button);
    }

    // Content: button_impl.cpp

    void SetText(const QString& text);
    QString GetText() const;
    void LoadPictureEx(const std::wstring& path, ScalePicture scale, int iconSize, QIcon::Mode mode);
    void LoadPictureEx(const unsigned char* data, int length, ImageTypes type, ScalePicture scale, int iconSize,
                       QIcon::Mode mode);
    void UseTextAndIcon(ButtonStyle style);
    ButtonStyle style() const { return m_style; }
    void setMenu(std::shared_ptr<ContextMenu> menu, bool showArrow);
    bool showsMenuArrow() const { return m_showsMenuArrow; }

    // The style sheet: button_look.cpp

    void SetTextColor(RGBColor color);
    void SetTextColor(RGBColor normal, RGBColor disabled);
    QColor textColor(bool enabled) const { return enabled ? m_textColor : m_disabledTextColor; }
    void SetBackgroundColor(RGBColor color, bool allStates);
    void SetBackgroundColor(RGBColor normal, RGBColor hover, RGBColor disabled, RGBColor focus, RGBColor pressed);
    void SetBorderColor(RGBColor normal, RGBColor hover, RGBColor disabled);
    void SetRoundedButtonCornerRadius(int radius);
    int cornerRadius() const { return m_cornerRadius; }
    void DisableFocusRect(bool disable);
    bool isFocusRectDisabled() const { return m_focusRectDisabled; }

    /// Keeps the corners of the rounded style in step with the widget's height.
    void followResize();

    /// Shows or hides the focus border of the link style.
    void followFocus(Qt::FocusReason reason);

private:
    /// The new value of a property for one state, such as ":hover"; the empty state is the normal one.
    struct StateValue {
        const char* state;
        QString value;
    };
    using StateValues = std::initializer_list<StateValue>;

    void adopt(QPushButton& button);
    void click();
    bool showsPictureAboveText() const;
    void CreateButtonLayout(QPushButton& button);
    void moveTextToLabel();
    void moveIconToLabel(QPushButton& button);
    void SetPixmap(const QPixmap& picture, ScalePicture scale, QIcon::Mode mode);
    void repaintButton();

    static QString editedSheet(QString sheet, const char* widgetClass, const char* property, StateValues values);
    bool isInButtonBox() const;
    QString radiusValue(int automaticRadius) const;
    int halfHeight() const;
    void SetStyleSheet(const QString& sheet);
    void SetDefaultStyle();
    void applySheetOfStyle();
    void setLabelSheet(const QString& sheet);
    void updateProperty(const char* property, StateValues values);
    void updateTextColor(StateValues values);

    ButtonStyle m_style = ButtonStyle::None;
    std::shared_ptr<ContextMenu> m_menu;
    bool m_showsMenuArrow = false;

    // Both sheets keep their colon placeholders, so that they can be edited again.
    QString m_sheet;
    QString m_labelSheet;
    QColor m_textColor;
    QColor m_disabledTextColor;
    int m_cornerRadius = 0;
    bool m_focusRectDisabled = false;

    QIcon m_icon;
    QPixmap m_normalPicture;
    QPixmap m_disabledPicture;
    // Made for the first style with a picture above the text, and kept for as long as the widget.
    QPointer<PictureLabel> m_pictureLabel;
    QPointer<QLabel> m_textLabel;
};

} // namespace VUVUre
