/// \file
/// The tool tips of items and nodes.

#include "toolkit/core/dialog/tool_tip_text.h"
#include "toolkit/core/strings.h"
#include "toolkit/views/tree/tree_impl.h"

#include <QToolTip>

namespace VUVUre {
namespace {

constexpr int kMinToolTipWidth = 51;

} // namespace

QString TreeView::impl::wrappedToolTip(QStandardItem* item) const
{
    const auto found = itemToolTips.find(item);
    return found == itemToolTips.end() ? QString() : VUVUreUtils::WrapText(found->second, toolTipWidth);
}

bool TreeView::impl::ShowTooltip(Point screenPosition)
{
    const TreeViewQt* view = widget();
    if (!view)
        return false;

    const QPoint onScreen = toQt(screenPosition);
    const QPoint point = view->viewport()->mapFromGlobal(onScreen);
    if (!virtualMode) {
        const Hit hit = hitAt(point);
        const QString text = hit.isOnContent() ? wrappedToolTip(hit.item) : QString();
        if (!text.isEmpty())
            QToolTip::showText(onScreen, text);
        return !text.isEmpty();
    }

    const VirtTreeItem* node = TreeModel::ItemFromIndex(view->indexAt(point));
    if (!node)
        return false;
    // Qt would leave a tip with the same text where it is.
    if (std::exchange(lastToolTipItem, node) != node)
        QToolTip::hideText();
    QToolTip::showText(onScreen, toQString(node->GetTooltip()));
    return true;
}

void TreeView::SetItemTooltip(QStandardItem* item, const std::wstring& text)
{
    if (text.empty())
        d->itemToolTips.erase(item);
    else if (d->holds(item))
        d->itemToolTips[item] = text;
}

std::wstring TreeView::GetItemToolTip(QStandardItem* item) const
{
    return d->holds(item) ? toWString(d->wrappedToolTip(item)) : std::wstring();
}

void TreeView::SetItemToolTipMaxWidth(int width)
{
    if (width >= kMinToolTipWidth && width < impl::kUnlimitedToolTipWidth)
        d->toolTipWidth = width;
}

void TreeView::DisableAutomaticTooltips(bool) {}

} // namespace VUVUre
