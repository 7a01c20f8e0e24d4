/*
 * Draws and measures the rows of a combo box's open list. `paint()` fills the background from the
 * box's palette, then picks a line, a header or an ordinary entry by the value under `kKindRole`;
 * ordinary entries are left to the widget's style. The painter is saved and restored around each
 * row, so the helpers may change its pen and font freely.
 */
#include "toolkit/controls/combo_boxes/combo_box_delegate.h"

#include <QFontMetrics>
#include <QPainter>

namespace VUVUre {
namespace {

constexpr int kRowPadding = 4;
constexpr int kHeaderIndent = 5;

void paintSeparator(QPainter& painter, const QStyleOptionViewItem& option)
{
    const int y = option.rect.center().y();
    painter.setPen(option.palette.color(QPalette::Disabled, QPalette::Dark));
    painter.drawLine(option.rect.left(), y, option.rect.right(), y);
}

void paintHeader(QPainter& painter, const QRect& row, QFont font, const QString& text)
{
    // The font came by value, so only this copy turns bold.
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int textHeight = painter.fontMetrics().size(Qt::TextSingleLine, text).height();
    // `drawText()` takes the baseline and not the top of the text: a row starting at 40 with text
    // 16 high gets its baseline at 40 + 16 - 1 = 55.
    painter.drawText(row.left() + kHeaderIndent, row.top() + textHeight - 1, text);
}

} // namespace

ComboBox::impl::ItemDelegate::ItemDelegate(QComboBox* box)
    : QStyledItemDelegate(box)
    , m_box(*box)
{}

void ComboBox::impl::ItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    const QString kind = index.data(kKindRole).toString();
    painter->save();
    painter->fillRect(option.rect, m_box.palette().color(kind == kHeaderKind ? QPalette::Dark : QPalette::Button));
    if (kind == kSeparatorKind)
        paintSeparator(*painter, option);
    else if (kind == kHeaderKind)
        paintHeader(*painter, option.rect, headerFont(), m_box.itemText(index.row()));
    else
        paintEntry(*painter, option, index);
    painter->restore();
}

void ComboBox::impl::ItemDelegate::paintEntry(QPainter& painter, QStyleOptionViewItem option,
                                              const QModelIndex& index) const
{
    // Fills the option with the entry's text, icon and font, which is why it is taken by value. It
    // also sets the decoration size, so the width must be overridden afterwards.
    initStyleOption(&option, index);
    // A picture may take the whole row, as the sample of a line style does.
    option.decorationSize.setWidth(option.rect.width());
    const QWidget& widget = option.widget ? *option.widget : m_box;
    widget.style()->drawControl(QStyle::CE_ItemViewItem, &option, &painter, &widget);
}

QSize ComboBox::impl::ItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // An entry without a font of its own yields a default `QFont`, which is the application's. A
    // font 15 high gives a row of 15 + 4 = 19.
    const QFontMetrics metrics(index.data(Qt::FontRole).value<QFont>());
    return {QStyledItemDelegate::sizeHint(option, index).width(), metrics.height() + kRowPadding};
}

} // namespace VUVUre
