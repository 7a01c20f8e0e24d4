#include "toolkit/controls/labels/label.h"

#include "toolkit/controls/labels/label_impl.h"
#include "toolkit/core/fonts.h"
#include "toolkit/core/strings.h"

namespace VUVUre {

Label::Label()
    : BaseGUIObject(ControlType::Label)
    , d(*this)
{}

QLabel* Label::GetWndPtr() const
{
    return d->widget();
}

void Label::SetText(const std::wstring& text)
{
    d->setText(toQString(text));
}

std::wstring Label::GetText() const
{
    return toWString(d->text());
}

void Label::SetToolTip(const std::wstring& text)
{
    d->withWidget(&QWidget::setToolTip, toQString(text));
}

std::wstring Label::GetToolTip() const
{
    return toWString(d->withWidget(&QWidget::toolTip));
}

void Label::SetFont(const FontData& font)
{
    d->withWidget([&](QLabel& label) { label.setFont(mergedFont(label.font(), font)); });
}

FontData Label::GetFont() const
{
    return d->withWidget([](const QLabel& label) { return resolvedFontData(label.font()); });
}

void Label::SetTextAlign(TextAlign align)
{
    d->setTextAlign(align);
}

TextAlign Label::GetTextAlign() const
{
    return d->textAlign();
}

void Label::SetVCenter(bool center)
{
    d->withWidget([center](QLabel& label) {
        label.setAlignment(label.alignment() | (center ? Qt::AlignVCenter : Qt::AlignTop));
    });
}

bool Label::GetVCenter() const
{
    return d->withWidget(&QLabel::alignment).testFlag(Qt::AlignVCenter);
}

void Label::SetWordWrap(bool wrap)
{
    d->setWordWrap(wrap);
}

void Label::TruncateTextToEllipses(bool truncate)
{
    d->setEllipsis(truncate);
}

void Label::SetLineSpacing(int percent)
{
    d->setLineHeight(percent);
}

void Label::SetBackgroundColor(int color)
{
    d->setBackgroundColor(color);
}

int Label::GetBackgroundColor() const
{
    return d->backgroundColor();
}

void Label::SetTextColor(int color)
{
    d->setTextColor(color);
}

int Label::GetTextColor() const
{
    return d->textColor();
}

void Label::SetBorder()
{
    d->withWidget(&QFrame::setFrameShape, QFrame::Box);
}

void Label::LoadPicture(const std::wstring& path, ScalePicture scale, int iconSize)
{
    d->loadPicture(path, scale, iconSize);
}

void Label::LoadPicture(const unsigned char* data, int length, ImageTypes type, ScalePicture scale, int iconSize)
{
    d->loadPicture(data, length, type, scale, iconSize);
}

bool Label::PlayGif()
{
    return d->runMovie(true);
}

bool Label::StopGif()
{
    return d->runMovie(false);
}

void Label::DrawTxt(const std::wstring& text)
{
    d->drawText(toQString(text));
}

std::shared_ptr<BaseImplQt> Label::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre
