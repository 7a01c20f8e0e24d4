#include "toolkit/controls/edits/multi_line_edit.h"

#include "toolkit/controls/edits/multi_line_edit_qt.h"
#include "toolkit/controls/edits/text_area_impl.h"
#include "toolkit/core/focus_watcher.h"
#include "toolkit/core/strings.h"

#include <QTextDocument>

#include <optional>
#include <utility>

namespace VUVUre {
namespace {

/// Removes the characters beyond `limit` from before the cursor, as far as there are any.
void removeExcess(QPlainTextEdit& area, int limit)
{
    const QString text = area.toPlainText();
    QTextCursor cursor = area.textCursor();
    int start = cursor.position();
    for (int excess = text.toUcs4().size() - limit; excess > 0 && start > 0; --excess)
        start = characterBoundary(text, start - 1);
    if (start == cursor.position())
        return;

    // Undoing a paste has to take the removal back with it.
    cursor.joinPreviousEditBlock();
    cursor.clearSelection();
    cursor.setPosition(start, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

void fitHeightToLines(QPlainTextEdit& area)
{
    const QMargins margins = area.contentsMargins();
    const QTextDocument& document = *area.document();
    const double border = margins.top() + margins.bottom() + 2 * (document.documentMargin() + area.frameWidth());
    area.setFixedHeight(static_cast<int>(border + document.lineCount() * area.fontMetrics().lineSpacing()));
}

Qt::ScrollBarPolicy toQt(MultiLineEdit::ScrollBarPolicy policy)
{
    switch (policy) {
    case MultiLineEdit::ScrollBarPolicy::AlwaysOff:
        return Qt::ScrollBarAlwaysOff;
    case MultiLineEdit::ScrollBarPolicy::AlwaysOn:
        return Qt::ScrollBarAlwaysOn;
    default:
        return Qt::ScrollBarAsNeeded;
    }
}

} // namespace

class MultiLineEdit::impl : public TextAreaImpl<MultiLineEdit, MultiLineEditQt>
{
public:
    explicit impl(MultiLineEdit& owner)
        : TextAreaImpl(owner)
    {
        onSignal(widget(), &QPlainTextEdit::textChanged, [this] { onTextChanged(); });
        onSignal(new FocusWatcher(widget()), &FocusWatcher::focusChanged, [this](bool hasFocus) {
            if (!hasFocus)
                fire(&MultiLineEdit::FocusLost);
        });
    }

    void HandleAdaptiveHeight()
    {
        if (hasAdaptiveHeight)
            withWidget(fitHeightToLines);
    }

    bool hasAdaptiveHeight = false;
    std::optional<int> limit;

private:
    void onTextChanged()
    {
        if (limit)
            withWidget(removeExcess, *limit);
        const QString text = withWidget(&QPlainTextEdit::toPlainText);
        if (std::exchange(m_lastText, text) != text)
            fireTextSignals();
        HandleAdaptiveHeight();
    }

    QString m_lastText;
};

MultiLineEdit::MultiLineEdit()
    : BaseGUIObject(ControlType::MultiLineEdit)
    , d(*this)
{}

void MultiLineEdit::SetText(const std::wstring& text)
{
    d->changeWidget(&QPlainTextEdit::setPlainText, toQString(text));
}

std::wstring MultiLineEdit::GetText() const
{
    return toWString(d->withWidget(&QPlainTextEdit::toPlainText));
}

void MultiLineEdit::SetStyle(flag remove, flag add)
{
    d->SetStyle(remove, add);
}

void MultiLineEdit::SetScrollBarPolicy(ScrollBarPolicy policy)
{
    d->withWidget(&QPlainTextEdit::setVerticalScrollBarPolicy, toQt(policy));
}

void MultiLineEdit::SetAdaptiveHeight(bool on)
{
    d->hasAdaptiveHeight = on;
    d->HandleAdaptiveHeight();
}

MultiLineEdit::Selection MultiLineEdit::GetSel() const
{
    return d->GetSel();
}

void MultiLineEdit::SetSel(Selection selection)
{
    d->SetSel(selection);
}

void MultiLineEdit::SetLimitText(int characters)
{
    if (characters > 0)
        d->limit = characters;
}

std::shared_ptr<BaseImplQt> MultiLineEdit::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre
