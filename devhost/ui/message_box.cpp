#include "devhost/ui/message_box.h"

#include "devhost/core/facts.h"
#include "devhost/ui/icons.h"

#include <QCheckBox>
#include <QPointer>

namespace devhost {

QMessageBox::StandardButton Message::show(QWidget* parent)
{
    const QPointer<QMessageBox> box =
        new QMessageBox(icon, title.isEmpty() ? Facts().title : title, text, buttons, parent);
    if (icon != QMessageBox::NoIcon)
        box->setIconPixmap(devhost::icon(icon == QMessageBox::Question ? "question" : "warning").pixmap(36));
    box->setTextFormat(Qt::PlainText);
    if (!checkBoxLabel.isEmpty()) {
        box->setCheckBox(new QCheckBox(checkBoxLabel));
        box->checkBox()->setChecked(checked);
    }

    const auto answer = static_cast<QMessageBox::StandardButton>(box->exec());
    if (!box) // It went with its parent.
        return QMessageBox::Cancel;
    checked = box->checkBox() && box->checkBox()->isChecked();
    delete box;
    return answer;
}

} // namespace devhost
