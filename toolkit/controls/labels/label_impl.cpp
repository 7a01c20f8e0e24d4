#include "toolkit/controls/labels/label_impl.h"

#include "toolkit/controls/labels/mnemonic_marker.h"
#include "toolkit/core/colors.h"
#include "toolkit/core/enum_conversions.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>

namespace VUVUre {
namespace {

/// Leading lines that fit on their own take nothing from the room of the rest.
QString elided(const QString& text, const QLabel& label)
{
    const QFontMetrics metrics(label.font());
    const QStringList lines = text.split(QRegularExpression("[\r\n]"), Qt::SkipEmptyParts);
    int room = label.width();
    for (const QString& line : lines) {
        const int width = metrics.boundingRect(line).width();
        if (width >= label.width())
            break;
        room += width;
    }
    return metrics.elidedText(text, Qt::ElideRight, room);
}

QString cssName(TextAlign align)
{
    if (align == TextAlign::Left)
        return "left";
    return align == TextAlign::Center ? "center" : "right";
}

/// Three quarters of the way to white.
QRgb paled(QRgb color)
{
    const auto pale = [](int value) { return value + (255 - value) * 3 / 4; };
    return qRgb(pale(qRed(color)), pale(qGreen(color)), pale(qBlue(color)));
}

} // namespace

void Label::impl::setText(const QString& text)
{
    if (!widget())
        return;

    m_text = text;
    QString shown = m_ellipsis ? elided(text, *widget()) : text;
    if (m_lineHeight >= 0 && !text.isEmpty())
        shown = paragraph(Qt::mightBeRichText(text) ? shown : escaped(shown));
    changeWidget(&QLabel::setText, shown);
    releaseUnusedMovie();
}

QString Label::impl::text() const
{
    const bool showsDerivedText = !m_text.isEmpty() && (m_ellipsis || m_lineHeight > 0);
    return withWidget([&](const QLabel& label) { return showsDerivedText ? m_text : label.text(); });
}

QString Label::impl::escaped(const QString& plain) const
{
    // Only a label with a buddy has a mnemonic.
    return (widget()->buddy() ? mnemonicMarker(plain) : QString()) + plain.toHtmlEscaped();
}

QString Label::impl::paragraph(const QString& html) const
{
    const QString alignment = m_ellipsis ? QString() : " text-align: " + cssName(textAlign()) + ';';
    return "<p style=\"white-space: pre-wrap;" + alignment + " line-height:" + QString::number(m_lineHeight) + "%\">"
           + html + "</p>";
}

void Label::impl::layOutAgain()
{
    // A text that came from the form is known only to the widget.
    setText(m_text.isEmpty() ? text() : m_text);
}

void Label::impl::setTextAlign(TextAlign align)
{
    withWidget(&QLabel::setAlignment, toQt(align));
    if (m_lineHeight >= 0)
        setText(text());
}

TextAlign Label::impl::textAlign() const
{
    const Qt::Alignment alignment = withWidget(&QLabel::alignment);
    if (alignment & Qt::AlignRight)
        return TextAlign::Right;
    return alignment & Qt::AlignHCenter ? TextAlign::Center : TextAlign::Left;
}

void Label::impl::setWordWrap(bool wrap)
{
    if (wrap)
        setEllipsis(false);
    withWidget(&QLabel::setWordWrap, wrap);
}

void Label::impl::setEllipsis(bool ellipsis)
{
    if (ellipsis == m_ellipsis)
        return;

    m_ellipsis = ellipsis;
    if (ellipsis)
        withWidget(&QLabel::setWordWrap, false);
    layOutAgain();
}

void Label::impl::setLineHeight(int percent)
{
    m_lineHeight = percent;
    setText(text());
}

void Label::impl::setBackgroundColor(int color)
{
    if (!widget())
        return;
    m_backgroundColor = color;
    fillBackground(*widget(), static_cast<QRgb>(color));
}

void Label::impl::setTextColor(int color)
{
    if (!widget())
        return;
    m_textColor = color;
    setForeground(*widget(), static_cast<QRgb>(color));
}

void Label::impl::Enable(bool enable, bool recursive)
{
    if (widget() && m_textColor != kColorNotSet) {
        const auto color = static_cast<QRgb>(m_textColor);
        setForeground(*widget(), enable ? color : paled(color));
    }
    BaseImplQt::Enable(enable, recursive);
}

} // namespace VUVUre
