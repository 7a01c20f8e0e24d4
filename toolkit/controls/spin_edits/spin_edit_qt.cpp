/*
 * Keeps a committed 64-bit integer and, apart from it, the number that the text stands for while
 * the user types. Typing passes through validate(), which accepts, refuses or replaces the text.
 * Enter, a step and leaving the field commit through SetValue(), which clamps, rewrites the text
 * and reports a new value. Handlers may delete the widget, so methods that go on after an emission
 * check a QPointer first.
 */
#include "toolkit/controls/spin_edits/spin_edit_qt.h"

#include "toolkit/controls/spin_edits/spin_box_parts.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <limits>
#include <utility>

namespace VUVUre {
namespace {

/// Holds any value plus any number of steps.
__extension__ using WideInt = __int128;

// The cast follows the clamp and so cannot overflow. The default bounds cut only what 64 bits
// cannot hold.
qlonglong clamped(WideInt value, qlonglong low = std::numeric_limits<qlonglong>::min(),
                  qlonglong high = std::numeric_limits<qlonglong>::max())
{
    return static_cast<qlonglong>(std::clamp<WideInt>(value, low, high));
}

std::optional<qlonglong> numberIn(const QString& text)
{
    bool isNumber = false;
    // Fails for an empty text, a lone "-" and numbers beyond 64 bits.
    const qlonglong number = text.toLongLong(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace

SpinEditQt::SpinEditQt()
{
    SetValue(0);
}

void SpinEditQt::setRange(qlonglong minimum, qlonglong maximum)
{
    // Both bounds must be in place before the value is clamped again. A value of 5 becomes 10 in a
    // range of 10 to 20, and is reported.
    m_minimum = minimum;
    m_maximum = maximum;
    updateGeometry();
    SetValue(m_value);
}

void SpinEditQt::setSuffix(const QString& suffix)
{
    m_suffix = suffix;
    updateGeometry();
    // Rebuilds the text from the committed value, so digits typed but not yet committed are
    // dropped.
    SetValue(m_value);
}

QSize SpinEditQt::sizeHint() const
{
    return hintFor(m_suffix, lineEdit()->sizeHint().height());
}

QSize SpinEditQt::minimumSizeHint() const
{
    return hintFor({}, lineEdit()->minimumSizeHint().height());
}

QSize SpinEditQt::hintFor(const QString& affix, int lineHeight) const
{
    // QAbstractSpinBox measures the bounds only of the spin boxes that Qt itself makes.
    constexpr int kCursorRoom = 2;
    // Polishing may change the font, so it has to precede the measuring.
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    int width = 0;
    // Either bound may be the wider one: for -1000 to 5 it is the minimum.
    for (const qlonglong bound : {m_minimum, m_maximum})
        width = std::max(width, metrics.horizontalAdvance(QString::number(bound) + affix + ' '));

    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, QSize(width + kCursorRoom, lineHeight), this);
}

void SpinEditQt::SetValue(qlonglong expectedNewValue)
{
    const qlonglong value = clamped(expectedNewValue, m_minimum, m_maximum);
    // The text is rewritten even when the value stays, which clears away unfinished input. The
    // signal comes last, when text and values agree and the widget is no longer needed.
    lineEdit()->setText(textOf(value));
    m_typedValue = value;
    if (std::exchange(m_value, value) != value)
        Q_EMIT valueChanged(value);
}

void SpinEditQt::SelectCleanText()
{
    lineEdit()->setSelection(0, text().size() - m_suffix.size());
}

void SpinEditQt::LineEditEditingFinalize()
{
    // A text that is no number falls back to the committed value; a number outside the range goes
    // to the nearer bound.
    SetValue(numberIn(withoutAffixes(text(), {}, m_suffix)).value_or(m_value));
}

QValidator::State SpinEditQt::validate(QString& input, int& position) const
{
    // Where the suffix is not whole, the user has deleted its last character, or all of it.
    const bool hasSuffix = input.endsWith(m_suffix);
    // With the suffix "mm", deleting the last character of "12mm" leaves "12m". The "m" is cut
    // off, and the text becomes "12mm" again with the cursor after the 12.
    QString number = withoutAffixes(input, {}, hasSuffix ? m_suffix : m_suffix.left(m_suffix.size() - 1));
    const std::optional<qlonglong> value = acceptTyped(number);
    if (!value)
        return QValidator::Invalid;

    m_typedValue = *value;
    if (input != number + m_suffix) {
        input = number + m_suffix;
        position = number.size();
    }
    // Also returned for a number still short of the range; the bounds are enforced on committing.
    return QValidator::Acceptable;
}

/// What a text without its suffix stands for, or nothing when it is refused. The text may be replaced by a bound.
std::optional<qlonglong> SpinEditQt::acceptTyped(QString& number) const
{
    // Counts as 0 only while typing. Committing such a text keeps the old value.
    if (number.isEmpty() || (number == "-" && m_minimum < 0))
        return 0;

    const std::optional<qlonglong> value = numberIn(number);
    if (!value || isInRange(*value))
        return value;

    // Further digits only enlarge the magnitude. Within 0 to 100, 101 can never come back: it
    // turns into 100, or is refused while the correction is on.
    const bool growsAwayFromRange = *value > m_maximum ? *value > 0 : *value < 0;
    if (growsAwayFromRange && !m_lastValidValueCorrection) {
        const qlonglong bound = clamped(*value, m_minimum, m_maximum);
        number = QString::number(bound);
        return bound;
    }

    // A number between zero and the range may be the start of a longer one.
    const bool isShortOfMinimum = *value < 0 ? *value >= m_minimum : *value < m_minimum;
    // Within 10 to 20, 7 passes as short of the minimum. Within -100 to -50, -5 passes because it
    // may become -55.
    return isShortOfMinimum ? value : std::nullopt;
}

void SpinEditQt::stepBy(int steps)
{
    if (isReadOnly())
        return;
    // A handler of either signal may delete the widget.
    const QPointer<SpinEditQt> alive = this;
    // A typed number is committed first, so that the step starts from what is on show: 7 typed
    // over 5 steps up to 8.
    if (text() != textOf(m_value)) {
        LineEditEditingFinalize();
        if (!alive)
            return;
    }

    const WideInt amount = WideInt(steps) * m_step;
    const WideInt target = m_value + amount;
    // With steps of 10 within 0 to 100, 95 goes up to 100, and only the next step wraps to 0. A
    // step of 0 never wraps, as the target equals the value.
    qlonglong value = clamped(target, m_minimum, m_maximum);
    // A step stops at the bound, and wraps only from there.
    if (wrapping() && value == m_value && target != value)
        value = target > m_maximum ? m_minimum : m_maximum;

    SetValue(value);
    if (!alive)
        return;
    // Carries the amount asked for, not the distance moved: 95 to 100 by a step of 10 reports 10.
    Q_EMIT arrowValueChanged(value, clamped(amount));
    if (alive)
        SelectCleanText();
}

QAbstractSpinBox::StepEnabled SpinEditQt::stepEnabled() const
{
    StepEnabled enabled;
    if (!isReadOnly()) {
        enabled.setFlag(StepUpEnabled, wrapping() || m_value < m_maximum);
        enabled.setFlag(StepDownEnabled, wrapping() || m_value > m_minimum);
    }
    return enabled;
}

// Without wrapping, an arrow at its bound is disabled and Qt does not call stepBy(), so the report
// has to come from here.
void SpinEditQt::reportArrowAtBound(bool up)
{
    if (m_value == (up ? m_maximum : m_minimum))
        Q_EMIT arrowValueChanged(m_value, 0);
}

void SpinEditQt::keyPressEvent(QKeyEvent* event)
{
    const QPointer<SpinEditQt> alive = this;
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        SelectCleanText();
        LineEditEditingFinalize();
    } else if (key == Qt::Key_Up || key == Qt::Key_Down) {
        // Must precede Qt's handling, or a key that has just moved 99 to 100 would count as used
        // at the bound.
        reportArrowAtBound(key == Qt::Key_Up);
    }
    if (!alive)
        return;
    QAbstractSpinBox::keyPressEvent(event);
    if (alive)
        keepCursorOutOfSuffix(key);
}

void SpinEditQt::keepCursorOutOfSuffix(int key)
{
    // In "12 mm", Left from the end lands before the suffix, and Right from behind the 2 jumps to
    // the end.
    const int suffixStart = suffixBeforeCursor(*lineEdit(), m_suffix);
    if (suffixStart < 0)
        return;

    if (key == Qt::Key_Backspace || key == Qt::Key_Left)
        lineEdit()->setCursorPosition(suffixStart);
    else if (key == Qt::Key_Right)
        lineEdit()->setCursorPosition(text().size());
}

void SpinEditQt::mousePressEvent(QMouseEvent* event)
{
    const QPointer<SpinEditQt> alive = this;
    QAbstractSpinBox::mousePressEvent(event);
    if (!alive)
        return;

    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QStyle::SubControl arrow = arrowAt(*this, option, event->pos());
    // Noted before the report, whose handler may delete the widget.
    const bool isPressedAtSameValue = std::exchange(m_pressedValue, m_value) == m_value;
    if (isPressedAtSameValue && arrow != QStyle::SC_None)
        reportArrowAtBound(arrow == QStyle::SC_SpinBoxUp);
}

void SpinEditQt::focusOutEvent(QFocusEvent* event)
{
    const QPointer<SpinEditQt> alive = this;
    // With 15 committed within 10 to 20, leaving a typed 7 restores 15 while the correction is on.
    // Otherwise it commits the bound, 10, as Enter does in either case.
    if (m_lastValidValueCorrection && !isInRange(m_typedValue))
        SetValue(m_value);
    else
        LineEditEditingFinalize();
    if (alive)
        QAbstractSpinBox::focusOutEvent(event);
}

} // namespace VUVUre
