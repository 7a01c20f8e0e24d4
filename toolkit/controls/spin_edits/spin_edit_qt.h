#pragma once

#include <QAbstractSpinBox>
#include <QString>

#include <algorithm>
#include <optional>
#include <utility>

namespace VUVUre {

/// The widget of a SpinEdit. QSpinBox stops at 32 bits, so this one keeps its own value and writes its own text.
///
/// The properties that a form gives a QSpinBox act on its own state. As with QSpinBox, a minimum above the maximum
/// raises the maximum, and a maximum below the minimum lowers the minimum.
class SpinEditQt : public QAbstractSpinBox
{
    Q_OBJECT
    Q_PROPERTY(qlonglong minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(qlonglong maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(qlonglong singleStep READ step WRITE setStep)
    Q_PROPERTY(qlonglong value READ value WRITE SetValue NOTIFY valueChanged USER true)
    Q_PROPERTY(QString suffix READ suffix WRITE setSuffix)

public:
    SpinEditQt();

    /// `minimum` must not exceed `maximum`.
    void setRange(qlonglong minimum, qlonglong maximum);
    qlonglong minimum() const { return m_minimum; }
    void setMinimum(qlonglong minimum) { setRange(minimum, std::max(minimum, m_maximum)); }
    qlonglong maximum() const { return m_maximum; }
    void setMaximum(qlonglong maximum) { setRange(std::min(m_minimum, maximum), maximum); }
    qlonglong step() const { return m_step; }
    void setStep(qlonglong step) { m_step = step; }
    void setSuffix(const QString& suffix);
    QString suffix() const { return m_suffix; }
    /// The committed value.
    qlonglong value() const { return m_value; }
    void setLastValidValueCorrection(bool on) { m_lastValidValueCorrection = on; }
    void SetBalloonNaNtext(const QString& title, const QString& text) { m_balloonTexts = {title, text}; }

    /// Room for either bound with the suffix, as QSpinBox leaves.
    QSize sizeHint() const override;
    /// The same without the suffix.
    QSize minimumSizeHint() const override;

    /// Selects the number without its suffix.
    void SelectCleanText();
    /// Commits the number in the text, or restores the text when it holds none.
    void LineEditEditingFinalize();

    /// Also records the number of an accepted text as the typed value. No text is "intermediate".
    QValidator::State validate(QString& input, int& position) const override;
    void stepBy(int steps) override;

public Q_SLOTS:
    /// The typed value.
    qlonglong GetValue() const { return m_typedValue; }
    /// Brings the value into the range, shows it and commits it.
    void SetValue(qlonglong expectedNewValue);

Q_SIGNALS:
    void valueChanged(qlonglong value);
    void arrowValueChanged(qlonglong value, qlonglong amount);

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString textOf(qlonglong value) const { return QString::number(value) + m_suffix; }
    QSize hintFor(const QString& affix, int lineHeight) const;
    bool isInRange(qlonglong value) const { return m_minimum <= value && value <= m_maximum; }
    std::optional<qlonglong> acceptTyped(QString& number) const;
    void reportArrowAtBound(bool up);
    void keepCursorOutOfSuffix(int key);

    QString m_suffix;
    qlonglong m_step = 1;
    qlonglong m_minimum = 0;
    qlonglong m_maximum = 100;
    qlonglong m_value = 0;
    mutable qlonglong m_typedValue = 0;
    qlonglong m_pressedValue = 0; ///< The value at the end of the last mouse press.
    bool m_lastValidValueCorrection = true;
    std::pair<QString, QString> m_balloonTexts;
};

} // namespace VUVUre
