#include "toolkit/config/config.h"
#include "toolkit/controls/spin_edits/custom_line_edit.h"
#include "toolkit/controls/spin_edits/double_spin_edit_qt.h"

#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace VUVUre {
namespace {

PicaPoint lengthOf(const QString& printed)
{
    return parsePicas(printed).value_or(PicaPoint());
}

} // namespace

void DoubleSpinEditQt::setPicaMode(bool on)
{
    // The number on show stays the same, read the other way, so there is nothing to report.
    const QSignalBlocker quiet(this);
    const double number = m_picaMode ? packedValue() : value();
    const bool wasOn = std::exchange(m_picaMode, on);
    m_decimalChar = kPicaSeparator;
    installPatternLineEdit();

    if (!on) {
        m_pointRange.reset();
        setValue(number);
    } else if (!wasOn) {
        showLength(printWithinRange(unpackPicas(number), 0));
    }
}

void DoubleSpinEditQt::installPatternLineEdit()
{
    auto* field = new CustomLineEdit(this);
    field->setAlignment(alignment());
    field->setReadOnly(isReadOnly());
    setLineEdit(field);
    connect(field, &QLineEdit::textChanged, this, [this] {
        if (m_picaMode)
            Q_EMIT valueChanged(value());
    });
}

void DoubleSpinEditQt::setPicaRange(PicaPoint minimum, PicaPoint maximum)
{
    const double low = lengthInPoints(minimum);
    const double high = std::max(low, lengthInPoints(maximum));
    m_pointRange = {low, high};
    {
        const QSignalBlocker quiet(this);
        setRange(low / kPointsPerPica, high / kPointsPerPica);
    }

    const PicaPoint length = lengthOf(m_length);
    if (lengthInPoints(length) < low || lengthInPoints(length) > high)
        SetPicaPointValue(length);
}

/// The bounds as they would be shown, so that a length at a bound compares equal to it.
DoubleSpinEditQt::Range DoubleSpinEditQt::pointRange() const
{
    const auto shown = [this](double points) {
        return lengthInPoints(lengthOf(PrintPicaValue(splitIntoPicas(points), decimals())));
    };
    const Range exact = m_pointRange.value_or(Range{minimum() * kPointsPerPica, maximum() * kPointsPerPica});
    return {shown(exact.low), shown(exact.high)};
}

/// A length outside the range gives the bound, to the full precision.
QString DoubleSpinEditQt::printWithinRange(PicaPoint length, int decimals) const
{
    const QString text = PrintPicaValue(length, decimals);
    const double points = lengthInPoints(lengthOf(text));
    const Range range = pointRange();
    const double allowed = std::clamp(points, range.low, range.high);
    return allowed == points ? text : PrintPicaValue(splitIntoPicas(allowed), this->decimals());
}

void DoubleSpinEditQt::showLength(const QString& text)
{
    const QString before = this->text();
    m_length = text;
    {
        // Qt's rounded value may well stay the same for another length.
        const QSignalBlocker quiet(this);
        setValue(lengthInPoints(lengthOf(text)) / kPointsPerPica);
    }
    if (this->text() != before)
        Q_EMIT valueChanged(value());
}

QString DoubleSpinEditQt::picaTextFromValue(double value) const
{
    // Qt asks for other values than its own to find the width that it needs.
    const bool isCurrent = value == this->value();
    QString text = isCurrent ? m_length : PrintPicaValue(splitIntoPicas(value * kPointsPerPica), decimals());
    return text.replace('.', GetDecimalChar());
}

void DoubleSpinEditQt::SetPicaPointValue(PicaPoint length)
{
    showLength(printWithinRange(length, decimals()));
}

PicaPoint DoubleSpinEditQt::GetPicaPointValue() const
{
    return lengthOf(printWithinRange(typedLength().value_or(lengthOf(m_length)), decimals()));
}

std::optional<PicaPoint> DoubleSpinEditQt::typedLength() const
{
    return parsePicas(plainPicaText(*this, text()));
}

void DoubleSpinEditQt::setPackedValue(double packed)
{
    // The packed number cannot tell 1p10 from 1p1, and has no fraction of a point: setting it again loses neither.
    SetPicaPointValue(packed == packedValue() ? GetPicaPointValue() : unpackPicas(packed));
}

double DoubleSpinEditQt::packedValue() const
{
    return packPicas(GetPicaPointValue());
}

/// Goes through the control, whose SetValue() is virtual.
void DoubleSpinEditQt::assignLength(PicaPoint length)
{
    if (DoubleSpinEdit* control = owner())
        control->SetValue(length);
    else
        SetPicaPointValue(length);
}

void DoubleSpinEditQt::commitTypedLength()
{
    // Typing has reported the length already.
    const QSignalBlocker quiet(this);
    if (const std::optional<PicaPoint> length = typedLength())
        assignLength(*length);
}

void DoubleSpinEditQt::stepLength(double picas)
{
    const PicaPoint length = owner() ? owner()->GetPicaPointValue() : GetPicaPointValue();
    assignLength(splitIntoPicas(lengthInPoints(length) + picas * kPointsPerPica));
}

} // namespace VUVUre
