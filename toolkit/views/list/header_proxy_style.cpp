#include "toolkit/views/list/header_proxy_style.h"

#include "toolkit/views/application_style.h"

#include <QPainter>
#include <QStyleOptionHeader>
#include <QWidget>

namespace VUVUre {
namespace {

constexpr QSize kDefaultIconSize(16, 16);

} // namespace

HeaderProxyStyle::HeaderProxyStyle()
    : QProxyStyle(newApplicationStyle())
{}

void HeaderProxyStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    const auto* label = element == CE_HeaderLabel ? qstyleoption_cast<const QStyleOptionHeader*>(option) : nullptr;
    if (!label || !m_itemStyles.contains(label->section) || label->icon.isNull()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }

    const QPixmap picture = label->icon.pixmap(m_iconSizes.value(label->section, kDefaultIconSize));
    const int margin = (widget ? widget->style() : this)->pixelMetric(PM_HeaderMargin);
    const int textWidth = label->fontMetrics.horizontalAdvance(label->text);
    const QRect& area = label->rect;

    QTextOption oneLine;
    oneLine.setWrapMode(QTextOption::NoWrap);
    painter->setPen(QPen(QPalette().color(QPalette::Text), painter->pen().widthF()));
    painter->drawPixmap(area.left() + 2 * margin + textWidth, area.top() + margin, picture);
    painter->drawText(QRect(area.left(), margin, area.width(), area.height()), label->text, oneLine);
}

} // namespace VUVUre
