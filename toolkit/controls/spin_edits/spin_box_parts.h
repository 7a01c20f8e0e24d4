#pragma once

/// \file
/// The arrow buttons and the suffix, which both spin widgets have.

#include <QString>
#include <QStyle>

class QLineEdit;
class QStyleOptionSpinBox;

namespace VUVUre {

/// QStyle::SC_SpinBoxUp or QStyle::SC_SpinBoxDown, whichever lies at the position; else QStyle::SC_None.
QStyle::SubControl arrowAt(const QWidget& box, const QStyleOptionSpinBox& option, QPoint position);

/// The text less the prefix and the suffix, as far as it has them.
QString withoutAffixes(QString text, const QString& prefix, const QString& suffix);

/// Where the suffix starts, if the cursor stands beyond that place; else -1.
int suffixBeforeCursor(const QLineEdit& field, const QString& suffix);

} // namespace VUVUre
