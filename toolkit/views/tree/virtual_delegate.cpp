#include "toolkit/views/tree/virtual_delegate.h"

#include "toolkit/core/strings.h"
#include "toolkit/views/tree/tree_model.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <string_view>

namespace VUVUre {
namespace {

QColor textColorOf(const QStyleOptionViewItem& option)
{
    return option.palette.color(option.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText
                                                                              : QPalette::Text);
}

/// Draws the text at the left of `area`, and leaves the rest of it there.
void drawRun(QPainter& painter, QRect& area, std::wstring_view text)
{
    if (text.empty())
        return;
    QRect drawn;
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, toQString(text), &drawn);
    area.setLeft(drawn.right());
}

void setBold(QPainter& painter, bool bold)
{
    QFont font = painter.font();
    font.setBold(bold);
    painter.setFont(font);
}

} // namespace

void VirtualTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const VirtTreeItem* node =
        qobject_cast<const TreeModel*>(index.model()) ? TreeModel::ItemFromIndex(index) : nullptr;
    const auto [first, last] = node ? node->GetBoldTextPosition() : std::pair(-1, -1);
    if (first < 0 || last < 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    QStyleOptionViewItem withoutText = option;
    initStyleOption(&withoutText, index);
    withoutText.text.clear();
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &withoutText, painter, option.widget);

    const std::wstring_view text = node->GetText();
    const std::size_t start = std::min(static_cast<std::size_t>(first), text.size());
    const std::size_t end = std::clamp(static_cast<std::size_t>(last) + 1, start, text.size());
    QRect area = QApplication::style()->subElementRect(QStyle::SE_ItemViewItemText, &withoutText, option.widget);

    painter->save();
    painter->setPen(textColorOf(option));
    drawRun(*painter, area, text.substr(0, start));
    setBold(*painter, true);
    drawRun(*painter, area, text.substr(start, end - start));
    setBold(*painter, false);
    drawRun(*painter, area, text.substr(end));
    painter->restore();
}

QSize VirtualTreeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    m_rowHeight = std::max(m_rowHeight, size.height());
    return {size.width(), m_rowHeight};
}

} // namespace VUVUre
