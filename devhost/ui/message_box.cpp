#include "devhost/ui/message_box.h"

#include <QCheckBox>
#include <QPointer>

namespace devhost {

QMessageBox::StandardButton Message::show(QWidget* parent)
{
    const QPointer<QMessageBox> box = new QMessageBox(icon, title, text, buttons, parent);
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
