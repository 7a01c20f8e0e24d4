/*
 * Turns styles and colour settings into style sheets for the button and its text label. A style
 * replaces the whole sheet, while a setter edits single properties of the current one and passes
 * the result on to SetStyleSheet(), which puts it on the widget or files it with the button box.
 * Since a style starts from its built-in sheet, colours must be set after the style, or they are
 * lost. followResize() and followFocus() are driven by widget events and edit the sheet that is on
 * the widget at that moment.
 */
#include "toolkit/controls/buttons/button_box_qt.h"
#include "toolkit/controls/buttons/button_impl.h"
#include "toolkit/controls/buttons/button_sheets.h"
#include "toolkit/core/style_sheet.h"

#include <QLabel>

namespace VUVUre {

namespace {

constexpr char kButtonClass[] = "QPushButton";
constexpr char kLabelClass[] = "QLabel";

// Each state is appended to the widget class to form a selector, so the empty one gives plain
// "QPushButton" and the next "QPushButton:hover".
constexpr char kNormal[] = "";
constexpr char kHover[] = ":hover";
constexpr char kFocus[] = ":focus";
constexpr char kPressed[] = ":pressed";
constexpr char kDisabled[] = ":disabled";

constexpr int kMinimumHeight = 18;
constexpr int kLargeButtonHeight = 31;
constexpr int kRadiusInButtonBox = 9;

// Drops the alpha byte: 0x00336699 becomes "#336699", which is opaque.
QString rgb(RGBColor color)
{
    return QColor(color).name();
}

// Keeps the alpha byte: 0x00336699 becomes "#00336699", which is fully transparent, so callers
// must supply the alpha.
QString argb(RGBColor color)
{
    return QColor::fromRgba(color).name(QColor::HexArgb);
}

QString focusBorderWidth(bool hidden)
{
    return hidden ? "0px" : "1px";
}

} // namespace

// Applies the values one after another, each to the result of the one before. Nothing reaches a
// widget here.
QString Button::impl::editedSheet(QString sheet, const char* widgetClass, const char* property, StateValues values)
{
    for (const auto& [state, value] : values)
        sheet = StylesheetUtil::UpdateStylesheetProperty(sheet, QString(widgetClass) + state, property, value);
    return sheet;
}

// Looks at the direct parent only, and is true for the toolkit's box as well as for a plain
// QDialogButtonBox.
bool Button::impl::isInButtonBox() const
{
    return qobject_cast<QDialogButtonBox*>(withWidget(&QWidget::parentWidget));
}

int Button::impl::halfHeight() const
{
    return withWidget(&QWidget::height) / 2;
}

// A radius of 1 or more that was set by the caller wins; 0 or less selects the automatic one. With
// an automatic radius of 15, a setting of 8 gives "8px" and a setting of 0 gives "15px".
QString Button::impl::radiusValue(int automaticRadius) const
{
    return QString::number(m_cornerRadius >= 1 ? m_cornerRadius : automaticRadius) + "px";
}

void Button::impl::SetStyleSheet(const QString& sheet)
{
    QPushButton* button = widget();
    if (!button)
        return;

    // This test must come first, since isInButtonBox() is true for a ButtonBoxQt too. The box
    // files the sheet under the button's caption and applies it itself.
    if (auto* box = qobject_cast<ButtonBoxQt*>(button->parentWidget())) {
        m_sheet = sheet;
        box->SetStyleSheet(button->text(), sheet);
    } else if (!isInButtonBox()) { // A box that is not the toolkit's keeps its buttons as they are.
        m_sheet = sheet;
        button->setFlat(true);
        button->setStyleSheet(StylesheetUtil::ResolveColons(sheet));
        // A minimum height of 0 means that none was set; one that the caller chose is kept.
        if (button->minimumHeight() == 0)
            button->setMinimumHeight(kMinimumHeight);
    }
}

// Needs the text label, so callers create it or check for it first.
void Button::impl::setLabelSheet(const QString& sheet)
{
    m_labelSheet = sheet;
    m_textLabel->setStyleSheet(StylesheetUtil::ResolveColons(sheet));
}

// Gives the colour setters a sheet to edit, unless the button or its widget already has one.
// Outside a button box a height of 31 takes the large look and 30 the ordinary one; inside a box
// the height does not matter.
void Button::impl::SetDefaultStyle()
{
    if (!m_sheet.isEmpty() || !withWidget(&QWidget::styleSheet).isEmpty())
        return;

    const bool isLarge = withWidget(&QWidget::height) >= kLargeButtonHeight && !isInButtonBox();
    SetStyleSheet(isLarge ? ButtonSheets::kLargeDefault : ButtonSheets::kDefault);
}

void Button::impl::applySheetOfStyle()
{
    switch (m_style) {
    case ButtonStyle::None:
        break;
    case ButtonStyle::Flat:
    case ButtonStyle::PictureAboveText:
    case ButtonStyle::PictureOnly:
        SetStyleSheet(ButtonSheets::kFlat);
        break;
    case ButtonStyle::Rounded:
    case ButtonStyle::RoundedFixed:
    case ButtonStyle::RoundedPictureAboveText:
        // The automatic radius is 9px in a button box and half the height elsewhere, so a button
        // 30 high gets 15px and fully round ends.
        SetStyleSheet(editedSheet(ButtonSheets::kRounded, kButtonClass, "border-radius",
                                  {{kNormal, radiusValue(isInButtonBox() ? kRadiusInButtonBox : halfHeight())}}));
        break;
    case ButtonStyle::Plus:
        SetStyleSheet(ButtonSheets::kPlus);
        break;
    case ButtonStyle::PlainText:
        SetStyleSheet(ButtonSheets::kPlainText);
        break;
    case ButtonStyle::Link:
        SetStyleSheet(ButtonSheets::kLink);
        break;
    }
}

void Button::impl::updateProperty(const char* property, StateValues values)
{
    // A sheet that came from a form, or was set on the widget directly, stays as it is.
    const bool hasForeignSheet = m_sheet.isEmpty() && !withWidget(&QWidget::styleSheet).isEmpty();
    if (!hasForeignSheet)
        SetStyleSheet(editedSheet(m_sheet, kButtonClass, property, values));
}

// Once the text label exists it shows the text, so the colour goes into the label's sheet and the
// button's sheet is left alone.
void Button::impl::updateTextColor(StateValues values)
{
    SetDefaultStyle();
    if (m_textLabel)
        setLabelSheet(editedSheet(m_labelSheet, kLabelClass, "color", values));
    else
        updateProperty("color", values);
    repaintButton();
}

// The disabled colour stays as it was, both in the sheet and for the menu arrow.
void Button::impl::SetTextColor(RGBColor color)
{
    m_textColor = QColor(color);
    updateTextColor({{kNormal, rgb(color)}});
}

void Button::impl::SetTextColor(RGBColor normal, RGBColor disabled)
{
    m_textColor = QColor(normal);
    m_disabledTextColor = QColor(disabled);
    updateTextColor({{kNormal, argb(normal)}, {kDisabled, argb(disabled)}});
}

void Button::impl::SetBackgroundColor(RGBColor color, bool allStates)
{
    if (allStates) {
        // The overloads called below honour alpha, so a plain 0x00336699 is made 0xFF336699 first;
        // otherwise it would be invisible.
        const RGBColor opaque = QColor(color).rgba();
        SetBackgroundColor(opaque, opaque, opaque, opaque, opaque);
        SetBorderColor(opaque, opaque, opaque);
        return;
    }

    SetDefaultStyle();
    updateProperty("background-color", {{kNormal, rgb(color)}, {kHover, rgb(color)}});
    repaintButton();
}

void Button::impl::SetBackgroundColor(RGBColor normal, RGBColor hover, RGBColor disabled, RGBColor focus,
                                      RGBColor pressed)
{
    SetDefaultStyle();
    updateProperty("background-color", {{kNormal, argb(normal)},
                                        {kHover, argb(hover)},
                                        {kFocus, argb(focus)},
                                        {kPressed, argb(pressed)},
                                        {kDisabled, argb(disabled)}});
    repaintButton();
}

// The focus state shares the hover colour, and the pressed state is not touched.
void Button::impl::SetBorderColor(RGBColor normal, RGBColor hover, RGBColor disabled)
{
    SetDefaultStyle();
    updateProperty(
        "border-color",
        {{kNormal, argb(normal)}, {kHover, argb(hover)}, {kFocus, argb(hover)}, {kDisabled, argb(disabled)}});
    repaintButton();
}

// The radius is stored as well, so that later resizes and changes of style keep to it.
void Button::impl::SetRoundedButtonCornerRadius(int radius)
{
    m_cornerRadius = radius;
    updateProperty("border-radius", {{kNormal, radiusValue(halfHeight())}});
}

void Button::impl::DisableFocusRect(bool disable)
{
    m_focusRectDisabled = disable;
    updateProperty("border-width", {{kFocus, focusBorderWidth(disable)}});
    repaintButton();
}

// Only the Rounded style follows the height: growing from 30 to 40 turns an automatic 15px into
// 20px. The rounded sheet has no colon placeholders, so the widget's resolved copy can be kept as
// m_sheet.
void Button::impl::followResize()
{
    if (m_style != ButtonStyle::Rounded)
        return;

    withWidget([this](QPushButton& button) {
        m_sheet =
            editedSheet(button.styleSheet(), kButtonClass, "border-radius", {{kNormal, radiusValue(halfHeight())}});
        button.setStyleSheet(m_sheet);
    });
}

// Focus gained by a mouse click hides the border with 0px; any other reason, such as the Tab key,
// shows it with 1px.
void Button::impl::followFocus(Qt::FocusReason reason)
{
    if (m_style != ButtonStyle::Link)
        return;

    // For the widget alone: the setters go on from the sheet without this change.
    withWidget([reason](QPushButton& button) {
        button.setStyleSheet(editedSheet(button.styleSheet(), kButtonClass, "border-width",
                                         {{kFocus, focusBorderWidth(reason == Qt::MouseFocusReason)}}));
    });
}

} // namespace VUVUre
