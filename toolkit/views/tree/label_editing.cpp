/// \file
/// Starting and ending the editing of a label. The editor is made by TreeViewItemDelegate.

#include "toolkit/controls/edits/edit.h"
#include "toolkit/views/tree/tree_impl.h"

namespace VUVUre {

void TreeView::impl::finishEditing()
{
    if (editItem)
        fire(&TreeView::EditFinished, editItem.get());
    if (itemDelegate)
        itemDelegate->releaseEditor();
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

    // Asked anew after each step, as each may run handlers.
    const auto editor = [&tree, edited = ItemRef(item)] {
        return edited ? tree->itemDelegate->editorOf(edited->index()) : nullptr;
    };
    view->flushColumnFit();
    view->editItem(*item);
    if (editor())
        editor()->SetSelectAll();
    return editor();
}

void TreeView::EndEditLabel(bool save)
{
    const auto tree = d.shared();
    const ItemRef item = tree->editItem;
    if (!tree->holds(item))
        return;

    if (const Edit* editor = tree->itemDelegate->editorOf(item->index()); editor && save)
        SetItemText(item, editor->GetText());
    if (item)
        tree->itemDelegate->closeOpenEditor();
    // A handler of EditFinished may have gone on to the next label.
    if (item && !tree->itemDelegate->editorOf(item->index()) && tree->editItem == item)
        tree->editItem = nullptr;
}

} // namespace VUVUre
