#pragma once

#include "toolkit/views/list/list_box.h"

#include <QHash>
#include <QProxyStyle>
#include <QSize>

namespace VUVUre {

/// The style of a list's header: it can draw a column's picture after the caption, at a size of that column's own.
class HeaderProxyStyle : public QProxyStyle
{
public:
    /// Over the application's style.
    HeaderProxyStyle();

    void SetHeaderItemStyle(int column, ListBox::HeaderStyle style) { m_itemStyles.insert(column, style); }
    ListBox::HeaderStyle itemStyle(int column) const { return m_itemStyles.value(column); }
    /// Counts only for a column that has an item style.
    void SetHeaderIconSize(int column, QSize size) { m_iconSizes.insert(column, size); }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

private:
    QHash<int, ListBox::HeaderStyle> m_itemStyles;
    QHash<int, QSize> m_iconSizes;
};

} // namespace VUVUre
