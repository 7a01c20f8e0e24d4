/*
 * Paints corrections over what the base style has drawn for a view's items. drawPrimitive() lets
 * the base go first, then covers the branch area and has drawBranch() put the expander there.
 * Where single items are selected, it also blanks the row's panel and repaints a selected item
 * from the end of its content, which contentRight() works out. The flags matter to drawBranch()
 * alone and are read at each drawing, so a change shows with the next repaint.
 */
#include "toolkit/views/tree/custom_style.h"

#include "toolkit/views/application_style.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionViewItem>

namespace VUVUre {
namespace {

constexpr int kExpanderHeight = 18;

// What each part of an item's content adds to the highlight, beyond its own width.
constexpr int kTextMargins = 9;
constexpr int kPictureMargins = 5;
constexpr int kCheckBoxMargins = 10;

/// The middle third, both ways, of the expander's place at the bottom of the branch area.
QRect expanderCore(const QRect& branch)
{
    // For a branch area 20 wide and 24 high at the origin, the place is 20 by 18 from y = 5, dx
    // and dy are 6, and the core is 8 by 6 at (6, 11).
    const QRect place(branch.left(), branch.bottom() - kExpanderHeight, branch.width(), kExpanderHeight);
    const int dx = place.width() / 3;
    const int dy = place.height() / 3;
    return place.adjusted(dx, dy, -dx, -dy);
}

void drawBox(QPainter& painter, const QRect& core, bool open, const QColor& color)
{
    const QRect box = core.adjusted(0, 0, 0, 2);
    // QRect::center() rounds down, and an outline drawn with a pen reaches one pixel past the
    // rectangle. A box over columns 6 to 13 is outlined from 6 to 14, so its middle is 10, not 9.
    const QPoint centre = box.center() + QPoint(1, 1);
    painter.setPen(color);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    painter.drawLine(box.left() + 2, centre.y(), box.right() - 1, centre.y());
    // The horizontal stroke is there in both states; the vertical one makes the minus of an open
    // item the plus of a closed one.
    if (!open)
        painter.drawLine(centre.x(), box.top() + 2, centre.x(), box.bottom() - 1);
}

void drawTriangle(QPainter& painter, const QRect& core, bool open, const QColor& color)
{
    // From a core of 8 by 6 the open triangle gets 11 by 9 and the closed one 10 by 11, so each is
    // longer along its base than towards its tip.
    const QRect box = open ? core.adjusted(0, 1, 3, 4) : core.adjusted(1, -1, 3, 4);
    const QPoint down[] = {box.topLeft(), box.topRight(), {box.left() + box.width() / 2, box.bottom()}};
    const QPoint right[] = {box.topLeft(), {box.right(), box.top() + box.height() / 2}, box.bottomLeft()};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(open ? down : right, 3);
}

} // namespace

CustomStyle::CustomStyle(QWidget* view)
    : QProxyStyle(newApplicationStyle())
{
    // QWidget::setStyle() takes no ownership, so the parent is what frees the style.
    setParent(view);
}

void CustomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    if (!view)
        return;

    const bool selectsItems = view->selectionBehavior() == QAbstractItemView::SelectItems;
    const QColor base = view->palette().color(QPalette::Base);
    if (element == PE_IndicatorBranch) {
        painter->save();
        drawBranch(*option, *painter, *view, view->selectionBehavior() == QAbstractItemView::SelectRows);
        painter->restore();
    } else if (element == PE_PanelItemViewRow && selectsItems) {
        painter->fillRect(option->rect, base);
    } else if (element == PE_PanelItemViewItem && selectsItems && option->state.testFlag(State_Selected)) {
        QRect rest = option->rect;
        // Content that ends at column 99 in a view 200 wide leaves columns 100 to 198 to repaint.
        // When it reaches the edge, the rectangle is invalid and nothing is painted.
        rest.setLeft(contentRight(*option, *view, view->iconSize().width()) + 1);
        rest.setRight(view->width() - 2);
        if (rest.isValid())
            painter->fillRect(rest, base);
    }
}

void CustomStyle::drawBranch(const QStyleOption& option, QPainter& painter, const QWidget& view, bool selectsRows) const
{
    const QPalette& palette = view.palette();
    QColor background = palette.color(QPalette::Base);
    if (selectsRows && option.state.testFlag(State_Selected)) {
        if (option.state.testFlag(State_Active))
            background = palette.color(QPalette::Highlight);
        else if (m_flags.testFlag(InactiveSelectionHighlight))
            background = palette.color(QPalette::Inactive, QPalette::Highlight);
    }
    // Also hides the expander that the base style has just drawn, so with NoExpander the area
    // stays plain.
    painter.fillRect(option.rect, background);
    if (m_flags.testFlag(NoExpander))
        return;

    const bool boxed = m_flags.testFlag(ExpanderBox);
    const bool open = option.state.testFlag(State_Open);
    // Comes before the tests for children, as the connecting lines are needed beside childless
    // items too.
    if (boxed && m_flags.testFlag(ExpanderLines)) {
        // Past the base style on purpose: its branches are not the common style's lines and boxes.
        // NOLINTNEXTLINE(bugprone-parent-virtual-call)
        QCommonStyle::drawPrimitive(PE_IndicatorBranch, &option, &painter, &view);
    } else if (option.state.testFlag(State_Children) && boxed) {
        drawBox(painter, expanderCore(option.rect), open, palette.color(QPalette::Text));
    } else if (option.state.testFlag(State_Children)) {
        drawTriangle(painter, expanderCore(option.rect), open, palette.color(QPalette::Mid));
    }
}

int CustomStyle::contentRight(const QStyleOption& option, const QWidget& view, int iconWidth) const
{
    int right = option.rect.right();
    const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(&option);
    if (!item)
        return right;

    // Text 60 wide from column 20 ends at 20 + 60 + 9 = 89; an icon width of 16 adds 21, making
    // 110. Without text, the option's right edge is the starting point.
    if (!item->text.isEmpty())
        right = item->rect.left() + QFontMetrics(item->font).horizontalAdvance(item->text) + kTextMargins;
    if (!item->icon.isNull())
        right += iconWidth + kPictureMargins;
    if (item->features.testFlag(QStyleOptionViewItem::HasCheckIndicator))
        right += subElementRect(SE_ItemViewItemCheckIndicator, item, &view).width() + kCheckBoxMargins;
    return right;
}

} // namespace VUVUre
