/*
 * Manages what a push button shows and how it answers a click. Two styles put a picture above the
 * text: for them, text and pictures move into two child labels, and the button's own text and icon
 * are emptied. The other styles leave both on the QPushButton itself. m_style tells the text and
 * picture methods which of the two places to use, so a change of style first moves the content and
 * then brings in the sheet of that style.
 */
#include "toolkit/controls/buttons/button_impl.h"

#include "toolkit/controls/buttons/button_qt.h"
#include "toolkit/controls/buttons/button_sheets.h"
#include "toolkit/controls/buttons/picture_label.h"
#include "toolkit/controls/popups/context_menu.h"
#include "toolkit/core/pictures.h"

#include <QLabel>
#include <QVBoxLayout>

namespace VUVUre {

namespace {

const QLatin1String kPlusPrefix("+ ");
constexpr QSize kPictureMargins(13, 13);

} // namespace

// Seeds both text colours from the palette, so that textColor() has an answer for the menu arrow
// before any colour is set.
void Button::impl::adopt(QPushButton& button)
{
    onSignal(&button, &QPushButton::clicked, [this] { click(); });
    m_textColor = button.palette().color(QPalette::WindowText);
    m_disabledTextColor = button.palette().color(QPalette::Disabled, QPalette::WindowText);
}

// The menu opens at the lower left corner of the button's frame. OnClick fires after that, with or
// without a menu.
void Button::impl::click()
{
    // A copy, since the chosen item may detach the menu.
    if (const auto menu = m_menu) {
        const Rect frame = GetWindowRect();
        menu->Show(frame.left, frame.bottom);
    }
    fire(&Button::OnClick);
}

// The widget reads the arrow flag while it paints, hence the update. With a null menu a click only
// fires OnClick.
void Button::impl::setMenu(std::shared_ptr<ContextMenu> menu, bool showArrow)
{
    m_menu = std::move(menu);
    m_showsMenuArrow = showArrow;
    withWidget(qOverload<>(&QWidget::update));
}

void Button::impl::repaintButton()
{
    withWidget(qOverload<>(&QWidget::repaint));
}

bool Button::impl::showsPictureAboveText() const
{
    return m_style == ButtonStyle::PictureAboveText || m_style == ButtonStyle::RoundedPictureAboveText;
}

// The style is stored even when there is no widget to show it. The labels must exist before
// content can be moved into them, and they are made only once.
void Button::impl::UseTextAndIcon(ButtonStyle style)
{
    m_style = style;
    QPushButton* button = widget();
    if (!button)
        return;

    if (showsPictureAboveText()) {
        if (!m_textLabel)
            CreateButtonLayout(*button);
        moveIconToLabel(*button);
        moveTextToLabel();
    } else if (style == ButtonStyle::PictureOnly) {
        changeWidget(&QPushButton::setText, QString());
    } else if (style == ButtonStyle::Plus) {
        SetText(button->text());
    }
    applySheetOfStyle();
}

// Both labels are children of the button, which deletes them with itself. SetFixedSize ties the
// button's size to what the labels need.
void Button::impl::CreateButtonLayout(QPushButton& button)
{
    m_pictureLabel = new PictureLabel(&button);
    m_textLabel = new QLabel(&button);
    m_textLabel->setAlignment(Qt::AlignCenter);
    // Lets a shortcut in the label's text, such as Alt+S for "&Save", act on the button.
    m_textLabel->setBuddy(&button);
    setLabelSheet(ButtonSheets::kLabel);

    auto* layout = new QVBoxLayout(&button);
    layout->addWidget(m_pictureLabel);
    layout->addWidget(m_textLabel);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Needs the text label. The text must be read before it is cleared on the button, where it would
// otherwise be painted as well.
void Button::impl::moveTextToLabel()
{
    m_textLabel->setText(withWidget(&QPushButton::text));
    changeWidget(&QPushButton::setText, QString());
}

// Hands over the stored pictures, not the button's icon, which is then cleared so that it does not
// show beside the label.
void Button::impl::moveIconToLabel(QPushButton& button)
{
    m_pictureLabel->setPictures(m_normalPicture, m_disabledPicture);
    button.setIcon({});
}

void Button::impl::SetText(const QString& text)
{
    QPushButton* button = widget();
    if (!button)
        return;

    if (showsPictureAboveText()) {
        if (!button->icon().isNull())
            moveIconToLabel(*button);
        m_textLabel->setText(text);
    } else if (m_style == ButtonStyle::PictureOnly) {
        applySheetOfStyle();
    } else {
        changeWidget(&QPushButton::setText, m_style == ButtonStyle::Plus ? kPlusPrefix + text : text);
    }
}

// Undoes what SetText() adds for the Plus style: "+ Add" on the widget is returned as "Add".
QString Button::impl::GetText() const
{
    if (m_textLabel)
        return m_textLabel->text();

    const QString text = withWidget(&QPushButton::text);
    return m_style == ButtonStyle::Plus ? text.mid(kPlusPrefix.size()) : text;
}

void Button::impl::LoadPictureEx(const std::wstring& path, ScalePicture scale, int iconSize, QIcon::Mode mode)
{
    SetPixmap(decodePicture(path, iconSize), scale, mode);
}

void Button::impl::LoadPictureEx(const unsigned char* data, int length, ImageTypes type, ScalePicture scale,
                                 int iconSize, QIcon::Mode mode)
{
    SetPixmap(decodePicture(data, length, type, iconSize), scale, mode);
}

void Button::impl::SetPixmap(const QPixmap& picture, ScalePicture scale, QIcon::Mode mode)
{
    QPushButton* button = widget();
    if (!button)
        return;

    button->setFlat(true);
    QPixmap& target = mode == QIcon::Disabled ? m_disabledPicture : m_normalPicture;
    // The picture gets the button's size less 13 pixels each way: 87 by 27 on a button of 100 by
    // 40.
    target = VUVUreUtils::ScaleBitmap(picture, scale, button->size() - kPictureMargins);

    if (showsPictureAboveText()) {
        if (!button->text().isEmpty())
            moveTextToLabel();
        m_pictureLabel->setPictures(m_normalPicture, m_disabledPicture);
    } else {
        // Without a picture for this mode the icon starts again from the normal one alone, so a
        // disabled picture added earlier does not linger.
        if (target.isNull())
            m_icon = QIcon(m_normalPicture);
        else
            m_icon.addPixmap(target, mode);
        fitIconSize(*button, target.size());
        button->setIcon(m_icon);
    }
    repaintButton();
}

} // namespace VUVUre
