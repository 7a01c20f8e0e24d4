#include "toolkit/controls/spin_edits/double_spin_edit_qt.h"

#include "toolkit/controls/spin_edits/spin_box_parts.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyleOptionSpinBox>

#include <utility>

namespace VUVUre {
namespace {

QStyle::SubControl arrowOfKey(int key)
{
    if (key == Qt::Key_Up)
        return QStyle::SC_SpinBoxUp;
    return key == Qt::Key_Down ? QStyle::SC_SpinBoxDown : QStyle::SC_None;
}

} // namespace

void DoubleSpinEditQt::setDecimalChar(char character)
{
    m_decimalChar = character;
    setValue(value()); // Writes the text again.
}

QString DoubleSpinEditQt::textFromValue(double value) const
{
    if (m_picaMode)
        return picaTextFromValue(value);
    if (!m_decimalChar)
        return QDoubleSpinBox::textFromValue(value);
    return QString::number(value, 'f', decimals()).replace('.', m_decimalChar);
}

double DoubleSpinEditQt::valueFromText(const QString& text) const
{
    return m_decimalChar ? locale().toDouble(localNumber(text)) : QDoubleSpinBox::valueFromText(text);
}

/// The number in a text, written as Qt expects it.
QString DoubleSpinEditQt::localNumber(const QString& text) const
{
    QString number = withoutAffixes(text, prefix(), suffix());
    return m_decimalChar ? number.replace(m_decimalChar, locale().decimalPoint()) : number;
}

/// The bound beyond which the number lies, when further digits could only take it further out.
std::optional<double> DoubleSpinEditQt::boundPassedBy(double number) const
{
    if (number > maximum() && number > 0)
        return maximum();
    if (number < minimum() && number < 0)
        return minimum();
    return std::nullopt;
}

QValidator::State DoubleSpinEditQt::validate(QString& input, int& position) const
{
    // Keeps Qt from reading a length as a number. The pattern line edit checks what is typed.
    if (m_picaMode)
        return QValidator::Invalid;

    const QChar decimalPoint = locale().decimalPoint();
    QString number = localNumber(input);
    const std::optional<double> bound = boundPassedBy(locale().toDouble(number));
    if (bound && !m_lastValidValueCorrection) {
        number = QString::number(*bound, 'f', QLocale::FloatingPointShortest).replace('.', decimalPoint);
        position = prefix().size() + number.size();
    }

    input = prefix() + number + suffix();
    const QValidator::State state = QDoubleSpinBox::validate(input, position);
    if (m_decimalChar)
        input = prefix() + withoutAffixes(input, prefix(), suffix()).replace(decimalPoint, m_decimalChar) + suffix();
    return state;
}

void DoubleSpinEditQt::stepBy(int steps)
{
    // Qt writes the text anew for another single step, and Qt's value knows nothing of a typed length.
    if (m_picaMode)
        commitTypedLength();
    if (singleStep() != m_step)
        setSingleStep(m_step);

    // A handler of either signal may delete the widget.
    const QPointer<DoubleSpinEditQt> alive = this;
    const double amount = singleStep() * steps;
    if (m_picaMode)
        stepLength(amount);
    else
        stepNumber(steps);
    if (alive)
        Q_EMIT arrowValueChanged(value(), amount);
}

/// Qt's step, with its report held back until Qt is done with the widget, which a handler may delete.
void DoubleSpinEditQt::stepNumber(int steps)
{
    const double before = value();
    {
        const QSignalBlocker quiet(this);
        QDoubleSpinBox::stepBy(steps);
    }
    if (value() == before)
        return;

    const QPointer<DoubleSpinEditQt> alive = this;
    Q_EMIT textChanged(text());
    if (alive)
        Q_EMIT valueChanged(value());
}

QAbstractSpinBox::StepEnabled DoubleSpinEditQt::stepEnabled() const
{
    if (!m_picaMode || isReadOnly())
        return QDoubleSpinBox::stepEnabled();

    const Range range = levelRange();
    return StepEnabled().setFlag(StepUpEnabled, level() < range.high).setFlag(StepDownEnabled, level() > range.low);
}

double DoubleSpinEditQt::level() const
{
    return m_picaMode ? lengthInPoints(GetPicaPointValue()) : value();
}

DoubleSpinEditQt::Range DoubleSpinEditQt::levelRange() const
{
    return m_picaMode ? pointRange() : Range{minimum(), maximum()};
}

/// Reports an arrow that was used at its bound, and so has moved nothing since the press before.
void DoubleSpinEditQt::finishPress(QStyle::SubControl arrow)
{
    const Range range = levelRange();
    const bool isAtBound = (arrow == QStyle::SC_SpinBoxUp && level() == range.high)
                           || (arrow == QStyle::SC_SpinBoxDown && level() == range.low);
    // Noted before the report, whose handler may delete the widget.
    const bool isPressedAtSameLevel = std::exchange(m_pressedLevel, level()) == level();
    if (isAtBound && isPressedAtSameLevel)
        Q_EMIT arrowValueChanged(value(), 0);
}

void DoubleSpinEditQt::keyPressEvent(QKeyEvent* event)
{
    const QPointer<DoubleSpinEditQt> alive = this;
    const int key = event->key();
    if (m_picaMode && (key == Qt::Key_Return || key == Qt::Key_Enter))
        commitTypedLength();
    QDoubleSpinBox::keyPressEvent(event);
    if (!alive)
        return;

    const int suffixStart = suffixBeforeCursor(*lineEdit(), suffix());
    if (key == Qt::Key_Backspace && suffixStart >= 0)
        lineEdit()->setCursorPosition(suffixStart);
    finishPress(arrowOfKey(key));
}

void DoubleSpinEditQt::mousePressEvent(QMouseEvent* event)
{
    const QPointer<DoubleSpinEditQt> alive = this;
    QDoubleSpinBox::mousePressEvent(event);
    if (!alive)
        return;

    QStyleOptionSpinBox option;
    initStyleOption(&option);
    finishPress(arrowAt(*this, option, event->pos()));
}

void DoubleSpinEditQt::focusOutEvent(QFocusEvent* event)
{
    const QPointer<DoubleSpinEditQt> alive = this;
    if (m_picaMode) {
        commitTypedLength();
    } else if (!m_lastValidValueCorrection) {
        const double typed = valueFromText(text());
        if (typed == minimum() || typed == maximum())
            setValue(typed);
    }
    if (alive)
        QDoubleSpinBox::focusOutEvent(event);
}

} // namespace VUVUre
