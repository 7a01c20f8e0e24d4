#pragma once

#include <QLineEdit>

class QDoubleSpinBox;

namespace VUVUre {

/// The line edit of a spin box for picas and points. It takes "12", "12p", "12p6", "p6", "12p6.5" and "6.5", and a
/// minus sign only where the range goes below zero.
class CustomLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CustomLineEdit(QDoubleSpinBox* parent);
};

/// A text of the spin box as parsePicas() reads it: without prefix and suffix, and with a full stop.
QString plainPicaText(const QDoubleSpinBox& box, const QString& text);

} // namespace VUVUre
