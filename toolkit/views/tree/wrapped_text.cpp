/// \file
/// Labels that break into lines. Each item carries the height of its wrapped text as its size hint.

#include "toolkit/views/tree/tree_impl.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QtMath>

#include <algorithm>

namespace VUVUre {
namespace {

constexpr int kPictureGap = 4;
constexpr int kCheckBoxWidth = 20;
constexpr int kFrameAllowance = 2;
/// How much of a text document's top and bottom margins a row does without.
constexpr double kSpareMargin = 6.0;

/// Where the item starts in the column. Unlike visualRect(), it needs no layout and also knows hidden items.
int indentOf(const QStandardItem& item, const QTreeView& view)
{
    int levels = view.rootIsDecorated() ? 1 : 0;
    for (const QStandardItem* parent = item.parent(); parent; parent = parent->parent())
        ++levels;
    return levels * view.indentation();
}

/// The height that the style needs for the laid-out text. It sets lines further apart than a document does, and drops
/// the last one when it does not fit.
int drawnHeight(const QTextDocument& document)
{
    qreal height = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (int line = 0; line < block.layout()->lineCount(); ++line)
            height += block.layout()->lineAt(line).height();
    }
    return qCeil(height);
}

} // namespace

QRect TreeView::impl::GetTextRect(const QStandardItem& item) const
{
    const TreeViewQt& view = *widget();
    int width = view.columnWidth(0) - indentOf(item, view);
    if (!item.icon().isNull())
        width -= view.iconSize().width() + kPictureGap;
    if (checkMode == CheckModeCheckBoxes)
        width -= kCheckBoxWidth;

    QTextDocument document;
    document.setDefaultFont(hasOwnFont(item) ? item.font() : view.font());
    document.setUseDesignMetrics(true);
    document.setPlainText(item.text());
    document.setTextWidth(width);
    const QSizeF size = document.size();
    const int height = std::max(static_cast<int>(size.height() - kSpareMargin), drawnHeight(document));
    return {0, 0, static_cast<int>(size.width()), height};
}

void TreeView::impl::SetWrappedTextSizeHint(QStandardItem* item, bool reset)
{
    TreeViewQt* view = standardView();
    if (!view || !view->updatesEnabled())
        return;

    if (reset) {
        item->setData({}, Qt::SizeHintRole);
    } else if (view->wordWrap()) {
        // Here and not with the switch, because a form can make the widget wrap too.
        view->setTextElideMode(Qt::ElideNone);
        view->setUniformRowHeights(false);
        item->setSizeHint({1, GetTextRect(*item).height()});
    }
}

void TreeView::impl::Iterate(const QModelIndex& index, const QAbstractItemModel* items, const IndexVisitor& visit,
                             int depth) const
{
    if (virtualMode)
        return;
    if (index.isValid())
        visit(index, depth);
    for (int row = 0; row < items->rowCount(index); ++row) {
        for (int column = 0; column < items->columnCount(index); ++column)
            Iterate(items->index(row, column, index), items, visit, depth + 1);
    }
}

void TreeView::impl::UpdateWrappedTextSizeHint(bool reset)
{
    const auto update = [&](const QModelIndex& index, int) {
        SetWrappedTextSizeHint(model->itemFromIndex(index), reset);
    };
    Iterate(widget()->rootIndex(), model, update, 0);
}

void TreeView::EnableWordWrapText(bool wrap)
{
    TreeViewQt* view = d->standardView();
    if (!view)
        return;

    view->flushColumnFit();
    view->setWordWrap(wrap);
    view->setUniformRowHeights(!wrap);
    if (wrap)
        view->setColumnWidth(0, view->width() - kFrameAllowance);
    d->UpdateWrappedTextSizeHint(!wrap);
    if (wrap)
        view->fitColumn();
    else
        view->requestColumnFit();
}

bool TreeView::IsEnabledWordWrapText() const
{
    return d->withWidget(&QTreeView::wordWrap);
}

} // namespace VUVUre
