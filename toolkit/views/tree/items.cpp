/// \file
/// Adding, changing, sorting and removing the items of the standard mode.

#include "toolkit/core/strings.h"
#include "toolkit/views/tree/item_walks.h"
#include "toolkit/views/tree/tree_impl.h"

#include <utility>

namespace VUVUre {
namespace {

/// The row for a new child of `holder`. An `after` from elsewhere in the tree still lends its row number.
int rowAfter(const QStandardItem* after, const QStandardItem& holder, bool topLevel)
{
    if (!after || after == TreeItemFirst)
        return 0;
    // The marker test comes first, so that a marker is never dereferenced as an item. A nested
    // `after` says nothing about a place at the top level, so the new item goes to the end there.
    if (isPositionMarker(after) || (topLevel && after->parent()))
        return holder.rowCount();
    // Not limited to the holder's rows: an `after` in row 3 gives 4, which insertItem() refuses
    // when the holder has only two children.
    return after->row() + 1;
}

void attachData(QStandardItem& item, any data, DataHolder& store)
{
    // The data itself lives in the store; the item carries only its key. Whoever drops the item
    // must therefore also remove the entry from the store.
    item.setData(store.AddData(std::move(data), ItemContext::kDataColumn), DataHolder::kKeyRole);
}

} // namespace

std::unique_ptr<QStandardItem> TreeView::impl::makeItem(const QString& text, any data)
{
    auto item = std::make_unique<CustStandardItem>(text, context);
    if (!data.empty())
        attachData(*item, std::move(data), context->store);
    return item;
}

QStandardItem* TreeView::impl::insertItem(const std::wstring& text, any data, QStandardItem& holder, int row)
{
    // In a tree limited to one root, only a further top-level item is refused; children can still
    // be added.
    const bool isSecondRoot = singleRoot && &holder == model->invisibleRootItem() && holder.hasChildren();
    // Nothing is inserted during a sort, since the order being applied was worked out for the
    // items present at its start.
    if (context->sorting || isSecondRoot || row > holder.rowCount())
        return nullptr;

    // The item is finished first, because in the model each change would be announced.
    const QString label = toQString(text);
    QStandardItem* item = makeItem(label, std::move(data)).release();
    item->setData(label, PreviousTextRole);
    if (checkMode != CheckModeNone)
        item->setCheckable(true);
    // From here on the model owns the item that makeItem() released.
    holder.insertRow(row, item);
    SetWrappedTextSizeHint(item, false);
    return item;
}

// Calls `add` for each entry and counts only the items it returned; a refused entry is skipped and
// the rest go on.
int TreeView::impl::addEntries(const Entries& entries,
                               const std::function<QStandardItem*(const std::wstring&, const any&)>& add)
{
    if (entries.empty() || !standardView())
        return 0;

    std::vector<QStandardItem*> made;
    {
        // Lasts to the end of this block, so the size hints and the column fit below come after
        // the suspension.
        const auto suspended = suspendUpdates();
        for (const auto& [text, data, picture] : entries) {
            if (QStandardItem* item = add(text, data)) {
                SetPicture(item, picture);
                made.push_back(item);
            }
        }
    }
    // insertItem() set the hints before the items had their pictures, so they are set once more.
    for (QStandardItem* item : made)
        SetWrappedTextSizeHint(item, false);
    widget()->requestColumnFit();
    return static_cast<int>(made.size());
}

// Drops what the tree has recorded about these items under their addresses. It must run while they
// still exist, because it walks them and reads their data keys.
void TreeView::impl::forgetSubtree(QStandardItem& item)
{
    forEachInSubtree(item, [this](QStandardItem& removed) {
        context->store.RemoveData(dataKeyOf(removed));
        itemToolTips.erase(&removed);
        fontItems.erase(&removed);
        colorItems.erase(&removed);
        rangeList.remove(&removed);
        if (imageCache)
            imageCache->forgetItem(&removed);
        // The scope is a plain pointer that outlasts the sort it was set for, so it must not go on
        // naming a removed item.
        if (context->sortScope == &removed)
            context->sortScope = TreeItemLast; // Nobody's parent.
    });
}

// Runs handlers at several points, any of which may remove the item or destroy the view. The order
// is: drop the references, close the editor, report the removal, forget the records, remove the
// row.
bool TreeView::impl::RemoveItem(QStandardItem* item)
{
    if (context->sorting || !holds(item))
        return false;

    const ItemRef doomed = item;
    // Found out before the loop below, which may set editItem to null. It also covers an editor
    // open on a descendant of the item.
    const bool holdsEditor =
        editorOf(editItem) && anyUpwardsFrom(editItem, [item](const QStandardItem* each) { return each == item; });
    // Only references to the item itself need this, so that handlers no longer meet it. Those to
    // its descendants turn null by themselves with the removal.
    for (ItemRef* reference : {&rangeAnchor, &rangeEnd, &editItem, &lastClickedItem}) {
        if (*reference == item)
            *reference = nullptr;
    }
    if (lastClickedIndex == item->index())
        lastClickedIndex = QModelIndex();
    rangeList.remove(item);

    // Qt would commit the edit in the middle of the removal, and so report a new text for an item that has gone.
    if (holdsEditor)
        itemDelegate->CloseEditor();
    // Checked on both sides of the signal, because closing the editor can run handlers too. If one
    // of them has already removed the item, this call returns false.
    if (!doomed || !fire(&TreeView::ItemRemoved, item) || !doomed)
        return false;
    // The removal reports deselections, whose handlers must not be given data that ItemRemoved's have released.
    forgetSubtree(*item);
    TreeViewQt* view = widget();
    return view && view->removeItemRow(doomed);
}

bool TreeView::impl::RemoveAllItems(bool clearPictures)
{
    if (context->sorting || !standardView())
        return false;

    // The references go before the signal, so that its handlers find no range, edit item or last
    // click left.
    resetRange();
    editItem = lastClickedItem = nullptr;
    lastClickedIndex = QModelIndex();
    fire(&TreeView::AllItemsRemoved);
    if (!standardView())
        return false;

    forgetSubtree(*model->invisibleRootItem());
    context->store.RemoveAllData();
    // When the pictures are kept, their indexes stay valid for items added later; only the links
    // from the removed items are gone.
    if (imageCache && clearPictures)
        imageCache->Clear();
    // With its header labels: a column added later is numbered, as Qt does.
    model->clear();
    return true;
}

QStandardItem* TreeView::AddItem(const std::wstring& text, any data)
{
    const auto tree = d.shared();
    const TreeViewQt* view = tree->standardView();
    if (!view)
        return nullptr;

    // The new item becomes the last sibling of the current one, or the last top-level item when
    // none is current.
    const QStandardItem* current = view->currentItem();
    QStandardItem& holder = current ? holderOf(*current) : *tree->model->invisibleRootItem();
    return tree->insertItem(text, std::move(data), holder, holder.rowCount());
}

QStandardItem* TreeView::InsertItem(const std::wstring& text, QStandardItem* parent, QStandardItem* after, any data)
{
    const bool topLevel = isTopLevelParent(parent);
    if (!d->standardView() || (!topLevel && !d->holds(parent)))
        return nullptr;

    QStandardItem& holder = topLevel ? *d->model->invisibleRootItem() : *parent;
    return d->insertItem(text, std::move(data), holder, rowAfter(after, holder, topLevel));
}

QStandardItem* TreeView::AddSubItem(const std::wstring& text, any data, QStandardItem* parent)
{
    if (!parent)
        parent = CurrentItem();
    return d->holds(parent) ? d->insertItem(text, std::move(data), *parent, parent->rowCount()) : nullptr;
}

int TreeView::AddItems(const Entries& entries)
{
    return d->addEntries(entries, [this](const std::wstring& text, const any& data) { return AddItem(text, data); });
}

int TreeView::InsertItems(const Entries& entries, QStandardItem* parent, QStandardItem* after)
{
    return d->addEntries(entries, [&](const std::wstring& text, const any& data) {
        QStandardItem* item = InsertItem(text, parent, after, data);
        // Each item goes after the one inserted before it, which keeps the order: A and B after X
        // give X, A, B, where a fixed `after` would give X, B, A. A refused entry leaves the
        // position unchanged.
        if (item)
            after = item;
        return item;
    });
}

int TreeView::AddSubItems(const Entries& entries, QStandardItem* parent)
{
    return d->addEntries(entries,
                         [&](const std::wstring& text, const any& data) { return AddSubItem(text, data, parent); });
}

bool TreeView::RemoveItem(QStandardItem* item)
{
    return d->RemoveItem(item);
}

bool TreeView::RemoveAllItems(bool clearPictures)
{
    return d->RemoveAllItems(clearPictures);
}

void TreeView::SetSingleRoot(bool singleRoot)
{
    // Affects later insertions only; top-level items that are already there stay.
    if (d->standardView())
        d->singleRoot = singleRoot;
}

bool TreeView::IsSingleRoot() const
{
    return d->singleRoot;
}

std::wstring TreeView::GetItemText(QStandardItem* item) const
{
    return d->holds(item) ? toWString(item->text()) : std::wstring();
}

bool TreeView::SetItemText(QStandardItem* item, const std::wstring& text)
{
    if (!d->holds(item))
        return false;
    item->setText(toQString(text));
    return true;
}

any TreeView::GetItemData(QStandardItem* item) const
{
    return d->holds(item) ? d->context->dataOf(*item) : any();
}

bool TreeView::SetItemData(QStandardItem* item, any data)
{
    if (!d->holds(item) || data.empty())
        return false;
    // Has to come first: the new key overwrites the old one, and the old data would stay in the
    // store with no item referring to it.
    RemoveItemData(item);
    attachData(*item, std::move(data), d->context->store);
    return true;
}

bool TreeView::RemoveItemData(QStandardItem* item)
{
    if (!d->holds(item))
        return false;
    const bool removed = d->context->store.RemoveData(dataKeyOf(*item));
    // The item must not keep the key of an entry that is gone. The result tells whether the store
    // had one, so removing twice is harmless.
    item->setData(DataHolder::kRemovedKey, DataHolder::kKeyRole);
    return removed;
}

bool TreeView::SetSortFunc(const SortFunction& isLess)
{
    // The sort must go by one function throughout.
    if (!d->standardView() || d->context->sorting)
        return false;
    d->context->sortFunction = isLess;
    return true;
}

void TreeView::SortChildren(QStandardItem* parent, bool recursive)
{
    if (!d->standardView() || d->context->sorting)
        return;

    // Set before sorting, because the model reads the scope from the context when it collects the
    // families. Both values stay in place afterwards and so also apply to later sorts of the
    // model.
    d->context->sortScope = parent;
    d->context->sortRecursive = recursive;
    // Sorting the whole model would give the same order, at the cost of walking all of it.
    if (isTopLevelParent(parent))
        d->model->sort(0);
    else if (d->holds(parent))
        d->model->sortBelow(*parent);
}

} // namespace VUVUre
