#include "devhost/editor/page.h"

#include "devhost/editor/document.h"

#include <algorithm>
#include <limits>

namespace {

/// Being beside a line counts for more than being near a character of another.
constexpr qreal kWeightAcrossLines = 20;

qreal distanceOutside(qreal value, qreal low, qreal high)
{
    return std::max({low - value, value - high, 0.0});
}

} // namespace

int _t_ZK_Page::positionAt(QPointF point)
{
    const devhost::pdf::PageText& characters = text();
    int position = 0;
    qreal shortest = std::numeric_limits<qreal>::max();
    for (int i = 0; i < characters.count(); ++i) {
        const devhost::Rect box = characters.box(i);
        const qreal distance = distanceOutside(point.x(), box.left, box.right)
                               + kWeightAcrossLines * distanceOutside(point.y(), box.bottom, box.top);
        if (devhost::isEmpty(box) || distance >= shortest)
            continue;
        shortest = distance;
        position = point.x() > (box.left + box.right) / 2 ? i + 1 : i;
    }
    return position;
}

void _t_ZK_Page::invalidate()
{
    Q_EMIT m_document.pageInvalidated(m_index);
}
