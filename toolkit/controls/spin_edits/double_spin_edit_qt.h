#pragma once

#include "toolkit/controls/spin_edits/double_spin_edit.h"
#include "toolkit/controls/spin_edits/pica_point.h"
#include "toolkit/core/control_link.h"

#include <QDoubleSpinBox>
#include <QString>
#include <QStyle>

#include <optional>
#include <utility>

namespace VUVUre {

/// The widget of a DoubleSpinEdit: a QDoubleSpinBox with a decimal character of its own, and a pica mode.
///
/// Qt rounds its value and its bounds to the precision, which is too coarse for twelfths. In pica mode the length and
/// its bounds are therefore kept here, and Qt's own only follow them, in picas.
class DoubleSpinEditQt : public QDoubleSpinBox, public ControlLink<DoubleSpinEdit>
{
    Q_OBJECT

public:
    /// Becomes the single step when the next step is taken.
    void setStep(double step) { m_step = step; }
    void setDecimalChar(char character);
    void setLastValidValueCorrection(bool on) { m_lastValidValueCorrection = on; }
    void SetBalloonNaNtext(const QString& title, const QString& text) { m_balloonTexts = {title, text}; }

    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& input, int& position) const override;
    void stepBy(int steps) override;

    // Pica mode, in double_spin_edit_picas.cpp. All but the first two are for use while it is on.

    void setPicaMode(bool on);
    bool isPicaMode() const { return m_picaMode; }
    void setPicaRange(PicaPoint minimum, PicaPoint maximum);
    /// Rounds the length, brings it into the range and shows it. Emits valueChanged() when the text changes.
    void SetPicaPointValue(PicaPoint length);
    /// What committing the text would give.
    PicaPoint GetPicaPointValue() const;
    /// The length as the text has it; nothing when the text is no length.
    std::optional<PicaPoint> typedLength() const;
    void setPackedValue(double packed);
    double packedValue() const;

Q_SIGNALS:
    void arrowValueChanged(double value, double amount);

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Range {
        double low;
        double high;
    };

    QString localNumber(const QString& text) const;
    std::optional<double> boundPassedBy(double number) const;
    // The value and its range in one unit: points in pica mode.
    double level() const;
    Range levelRange() const;
    void finishPress(QStyle::SubControl arrow);

    void installPatternLineEdit();
    Range pointRange() const;
    QString printWithinRange(PicaPoint length, int decimals) const;
    void showLength(const QString& text);
    QString picaTextFromValue(double value) const;
    void assignLength(PicaPoint length);
    void commitTypedLength();
    void stepLength(double picas);
    void stepNumber(int steps);

    double m_step = singleStep();
    double m_pressedLevel = 0; ///< level() at the end of the last press of a key or a mouse button.
    bool m_lastValidValueCorrection = true;
    char m_decimalChar = 0; ///< 0 leaves the text to Qt.
    std::pair<QString, QString> m_balloonTexts;

    bool m_picaMode = false;
    QString m_length;                  ///< The committed length, as PrintPicaValue() wrote it.
    std::optional<Range> m_pointRange; ///< Without it, Qt's bounds count, as picas.
};

} // namespace VUVUre
