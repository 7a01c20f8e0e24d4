#include "toolkit/controls/edits/rich_edit.h"

#include "toolkit/controls/edits/rich_edit_qt.h"
#include "toolkit/controls/edits/text_area_impl.h"
#include "toolkit/core/strings.h"

#include <QTextCharFormat>

namespace VUVUre {
namespace {

using CharFormat = RichEdit::CharFormat_;

CharFormat fromQt(const QTextCharFormat& source)
{
    CharFormat format;
    format.size = static_cast<int>(source.fontPointSize());
    format.color = static_cast<int>(source.foreground().color().rgb() & RGB_MASK);
    format.face = toWString(source.fontFamily());
    format.flags =
        (source.fontWeight() == QFont::Bold ? CharFormat::Bold : 0) | (source.fontItalic() ? CharFormat::Italic : 0)
        | (source.fontUnderline() ? CharFormat::Underline : 0) | (source.fontStrikeOut() ? CharFormat::StrikeOut : 0);
    return format;
}

QTextCharFormat toQt(const CharFormat& source)
{
    QTextCharFormat format;
    if (source.size >= 0)
        format.setFontPointSize(source.size);
    if (source.color >= 0)
        format.setForeground(QColor(static_cast<QRgb>(source.color)));
    if (!source.face.empty())
        format.setFontFamily(toQString(source.face));

    // No effect at all switches each of them off. Otherwise those that are not named follow the widget's font.
    const bool on = source.flags != 0;
    const auto sets = [&](CharFormat::Effect effect) { return !on || (source.flags & effect) != 0; };
    if (sets(CharFormat::Bold))
        format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    if (sets(CharFormat::Italic))
        format.setFontItalic(on);
    if (sets(CharFormat::Underline))
        format.setFontUnderline(on);
    if (sets(CharFormat::StrikeOut))
        format.setFontStrikeOut(on);
    return format;
}

} // namespace

class RichEdit::impl : public TextAreaImpl<RichEdit, RichEditQt>
{
public:
    explicit impl(RichEdit& owner)
        : TextAreaImpl(owner)
    {
        widget()->setAcceptRichText(false);
        widget()->setLineWrapMode(QTextEdit::NoWrap);
        onSignal(widget(), &QTextEdit::textChanged, [this] { fireTextSignals(); });
    }
};

RichEdit::RichEdit()
    : BaseGUIObject(ControlType::RichEdit)
    , d(*this)
{}

void RichEdit::SetText(const std::wstring& text)
{
    d->changeWidget(&QTextEdit::setPlainText, toQString(text));
}

std::wstring RichEdit::GetText() const
{
    return toWString(d->withWidget(&QTextEdit::toPlainText));
}

void RichEdit::SetStyle(flag remove, flag add)
{
    d->SetStyle(remove, add);
}

RichEdit::Selection RichEdit::GetSel() const
{
    return d->GetSel();
}

void RichEdit::SetSel(Selection selection)
{
    d->SetSel(selection);
}

bool RichEdit::acceptRichText() const
{
    return d->withWidget(&QTextEdit::acceptRichText);
}

void RichEdit::setAcceptRichText(bool accept)
{
    d->withWidget(&QTextEdit::setAcceptRichText, accept);
}

RichEdit::CharFormat_ RichEdit::GetSelectionCharFormat() const
{
    return d->withWidget([](const QTextEdit& area) { return fromQt(area.textCursor().charFormat()); });
}

void RichEdit::SetSelectionCharFormat(const CharFormat_& format)
{
    d->withWidget([&](QTextEdit& area) {
        if (QTextCursor cursor = area.textCursor(); cursor.hasSelection())
            cursor.setCharFormat(toQt(format));
    });
}

std::shared_ptr<BaseImplQt> RichEdit::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre
