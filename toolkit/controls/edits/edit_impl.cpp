#include "toolkit/controls/edits/edit_impl.h"

#include "toolkit/controls/edits/text_field.h"
#include "toolkit/core/focus_watcher.h"
#include "toolkit/core/strings.h"

#include <utility>

namespace VUVUre {
namespace {

/// Qt's length limit may leave half a surrogate pair at the end of what was inserted.
QString withoutHalfPair(QString text, int cursor)
{
    const bool isCut = cursor > 0 && cursor <= text.size() && text.at(cursor - 1).isHighSurrogate()
                       && characterBoundary(text, cursor) == cursor;
    return isCut ? text.remove(cursor - 1, 1) : text;
}

} // namespace

Edit::impl::impl(Edit& owner)
    : ControlImpl(owner)
{
    onSignal(widget(), &QLineEdit::textChanged, [this](const QString& text) {
        onEditTextChanged(text);
        fire(&Edit::TextChanged, toWString(text));
    });
    onSignal(widget(), &QLineEdit::textEdited,
             [this](const QString& text) { fire(&Edit::TextEdited, toWString(text)); });
    onSignal(new FocusWatcher(widget()), &FocusWatcher::focusChanged, [this](bool hasFocus) {
        if (!hasFocus)
            fire(&Edit::FocusLost);
    });
}

void Edit::impl::SetText(const QString& text)
{
    changeWidget(&QLineEdit::setText, text);
    withWidget(&QLineEdit::home, false);
}

void Edit::impl::SetSuffix(const QString& suffix)
{
    QString text = withWidget(&QLineEdit::text);
    if (const int position = text.lastIndexOf(m_suffix); position >= 0)
        text.remove(position, m_suffix.size());
    m_suffix = suffix;
    SetText(text + suffix);
}

void Edit::impl::onEditTextChanged(const QString& text)
{
    // A second pass through the filter would hide the hint that explains the correction.
    if (std::exchange(m_expectsCorrectedText, false))
        return;

    const int cursor = widget()->cursorPosition();
    std::wstring accepted = toWString(withoutSuffix(withoutHalfPair(text, cursor), cursor));
    numberChecker.ModifyString(accepted, false);
    m_lastText = toQString(accepted);

    const QString corrected = m_lastText + m_suffix;
    if (corrected == text)
        return;

    m_expectsCorrectedText = true;
    changeWidget(&QLineEdit::setText, corrected);
    m_expectsCorrectedText = false;
    withWidget([cursor](QLineEdit& field) { field.setCursorPosition(characterBoundary(field.text(), cursor)); });
}

/// What stands before the suffix, or the last accepted text when the change has to be refused.
QString Edit::impl::withoutSuffix(const QString& text, int cursor) const
{
    if (m_suffix.isEmpty() || text.isEmpty())
        return text;
    return text.endsWith(m_suffix) && cursor < text.size() ? text.chopped(m_suffix.size()) : m_lastText;
}

} // namespace VUVUre
