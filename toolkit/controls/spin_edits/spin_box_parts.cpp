/*
 * Asks the style where the arrows lie, and tells a prefix or suffix from the number by comparing
 * text alone.
 */
#include "toolkit/controls/spin_edits/spin_box_parts.h"

#include <QLineEdit>
#include <QStyleOptionSpinBox>

namespace VUVUre {

QStyle::SubControl arrowAt(const QWidget& box, const QStyleOptionSpinBox& option, QPoint position)
{
    for (const QStyle::SubControl arrow : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
        if (box.style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, &box).contains(position))
            return arrow;
    }
    return QStyle::SC_None;
}

QString withoutAffixes(QString text, const QString& prefix, const QString& suffix)
{
    // An empty prefix or suffix matches every text and removes nothing.
    if (text.startsWith(prefix))
        text.remove(0, prefix.size());
    if (text.endsWith(suffix))
        text.chop(suffix.size());
    return text;
}

int suffixBeforeCursor(const QLineEdit& field, const QString& suffix)
{
    const int start = suffix.isEmpty() ? -1 : field.text().lastIndexOf(suffix);
    // Without a suffix in the text, start is -1, which any cursor position exceeds, so -1 comes
    // back.
    return field.cursorPosition() > start ? start : -1;
}

} // namespace VUVUre
