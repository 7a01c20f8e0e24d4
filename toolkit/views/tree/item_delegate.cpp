/*
 * Opens an Edit over a row's label, places it and reports the course of the edit through the
 * tree's signals. createEditor() prepares the control and hands it to openEditor() of the base
 * class; reportStart() records the edit item, which reportEnd() and the tree's removal code test
 * later. Handlers run inside both reports, so the tree and the item are checked before they are
 * used.
 */
#include "toolkit/views/tree/item_delegate.h"

#include "toolkit/controls/edits/edit.h"
#include "toolkit/views/tree/tree_impl.h"

#include <QLineEdit>

#include <memory>
#include <utility>

namespace VUVUre {
namespace {

/// How far the editor reaches beyond the row on each side.
constexpr int kEditorOverhang = 1;

} // namespace

TreeViewItemDelegate::TreeViewItemDelegate(const ControlLink<TreeView>& tree, TreeViewQt* view)
    : EditingDelegate(view)
    , ControlLink(tree)
    , m_view(*view)
{}

QWidget* TreeViewItemDelegate::createEditor(QWidget* viewport, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;

    auto editor = std::make_unique<Edit>();
    // Reaches from the row's left edge to the viewport's right edge, plus the overhang on both
    // sides. In a viewport 300 wide, a row at x 40 that is 20 high gets an editor of 262 by 22.
    editor->GetWndPtr()->setFixedSize(viewport->width() - option.rect.left() + 2 * kEditorOverhang,
                                      option.rect.height() + 2 * kEditorOverhang);
    return openEditor(std::move(editor), option.font, index);
}

void TreeViewItemDelegate::reportStart(const OpenEdit& edit) const
{
    const auto tree = ownerImpl();
    if (!tree)
        return;

    const ItemRef item = m_view.itemOf(edit.index);
    tree->editItem = item;
    // The item is tested again after EditStarted, because a handler may have removed it;
    // EditorCreated is then left out.
    if (tree->fire(&TreeView::EditStarted, item.get()) && item)
        tree->fire(&TreeView::EditorCreated, item.get(), static_cast<Edit*>(edit.control.get()));
}

void TreeViewItemDelegate::reportEnd(const OpenEdit& edit) const
{
    // An item that is on its way out is the edit item no longer.
    if (const auto tree = ownerImpl(); tree && tree->editItem && edit.index.isValid())
        tree->fire(&TreeView::EditFinished, m_view.itemOf(edit.index));
}

void TreeViewItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                const QModelIndex&) const
{
    // The row's corner is given in viewport coordinates and is needed in those of the viewport's
    // parent. A corner at (40, 60), in a viewport placed at (0, 25), puts the editor at (39, 84).
    editor->move(m_view.viewport()->mapToParent(option.rect.topLeft()) - QPoint(kEditorOverhang, kEditorOverhang));
}

void TreeViewItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // The base class fills in the features, so it has to run before one of them is taken away.
    QStyledItemDelegate::initStyleOption(option, index);
    // Qt shows a box for every item that has a check state.
    if (!index.flags().testFlag(Qt::ItemIsUserCheckable))
        option->features.setFlag(QStyleOptionViewItem::HasCheckIndicator, false);
}

} // namespace VUVUre
