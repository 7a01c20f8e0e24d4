#include "toolkit/controls/buttons/check_box_qt.h"

#include "toolkit/controls/buttons/wrapped_label.h"

#include <QStyleOptionButton>

namespace VUVUre {

void CheckBoxQt::paintEvent(QPaintEvent* event)
{
    if (!m_wrap) {
        QCheckBox::paintEvent(event);
        return;
    }

    QStyleOptionButton option;
    initStyleOption(&option);
    paintWithWrappedLabel(*this, option, QStyle::SE_CheckBoxIndicator, QStyle::PE_IndicatorCheckBox);
}

bool CheckBoxQt::hitButton(const QPoint& position) const
{
    return m_wrap ? rect().contains(position) : QCheckBox::hitButton(position);
}

} // namespace VUVUre
