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

TreeView::impl::ToolTip TreeView::impl::wrapToolTip(const std::wstring& text, int width)
{
    const QStringList lines = toolTipLines(text, width);
    return {toWString(lines.join('\n')), toWString(toolTipText(lines))};
}

std::wstring TreeView::impl::wrappedToolTip(QStandardItem* item) const
{
    const auto found = itemToolTips.find(item);
    return found == itemToolTips.end() ? std::wstring() : found->second.shown;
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
        const std::wstring text = hit.isOnContent() ? wrappedToolTip(hit.item) : std::wstring();
        if (!text.empty())
            QToolTip::showText(onScreen, toQString(text));
        return !text.empty();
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
        d->itemToolTips[item] = impl::wrapToolTip(text, d->toolTipWidth);
}

std::wstring TreeView::GetItemToolTip(QStandardItem* item) const
{
    return d->holds(item) ? d->wrappedToolTip(item) : std::wstring();
}

void TreeView::SetItemToolTipMaxWidth(int width)
{
    if (width < kMinToolTipWidth || width >= impl::kUnlimitedToolTipWidth)
        return;

    d->toolTipWidth = width;
    // From the lines as they were broken: a wider tip keeps its breaks, and no markup is ever taken for text.
    for (auto& [item, tip] : d->itemToolTips)
        tip = impl::wrapToolTip(tip.lines, width);
}

void TreeView::DisableAutomaticTooltips(bool) {}

} // namespace VUVUre
