/// \file
/// Starting and ending the editing of a label. The editor is made by TreeViewItemDelegate.

#include "toolkit/controls/edits/edit.h"
#include "toolkit/views/tree/tree_impl.h"

namespace VUVUre {

Edit* TreeView::impl::editorOf(const QStandardItem* item) const
{
    return holds(item) ? static_cast<Edit*>(itemDelegate->editorOf(item->index())) : nullptr;
}

void TreeView::EnableEditItems(bool enable)
{
    if (TreeViewQt* view = d->standardView())
        view->setEditTriggers(enable ? QAbstractItemView::DoubleClicked : QAbstractItemView::NoEditTriggers);
}

bool TreeView::IsEnabledEditItems() const
{
    const TreeViewQt* view = d->standardView();
    return view && view->editTriggers() != QAbstractItemView::NoEditTriggers;
}

void TreeView::DisableEditLabel(QStandardItem* item, bool disable)
{
    if (d->holds(item))
        item->setEditable(!disable);
}

bool TreeView::IsDisabledEditLabel(QStandardItem* item) const
{
    return d->holds(item) && !item->isEditable();
}

Edit* TreeView::EditLabel(QStandardItem* item)
{
    const auto tree = d.shared();
    TreeViewQt* view = tree->viewOf(item);
    if (!view || !item->isEditable())
        return nullptr;

    const ItemRef edited = item;
    view->flushColumnFit();
    view->editItem(*item);
    if (Edit* editor = tree->editorOf(edited))
        editor->SetSelectAll();
    // Asked anew, as selecting the text may have run handlers.
    return tree->editorOf(edited);
}

void TreeView::EndEditLabel(bool save)
{
    const auto tree = d.shared();
    const ItemRef item = tree->editItem;
    if (!tree->holds(item))
        return;

    if (const Edit* editor = tree->editorOf(item); editor && save)
        SetItemText(item, editor->GetText());
    if (tree->editorOf(item))
        tree->itemDelegate->CloseEditor();
    // A handler of EditFinished may have gone on to the next label.
    if (item && !tree->editorOf(item) && tree->editItem == item)
        tree->editItem = nullptr;
}

} // namespace VUVUre
