/// \file
/// Building the tree, its header, and switching between its two modes.

#include "toolkit/views/tree/tree_view.h"

#include "toolkit/core/strings.h"
#include "toolkit/views/tree/tree_impl.h"

#include <QGuiApplication>
#include <QHeaderView>

namespace VUVUre {

TreeView::impl::impl(TreeView& owner)
    : ControlImpl(owner)
{
    TreeViewQt* view = widget();
    // Has to exist before showStandardModel(), which hands it to the view.
    itemDelegate = new TreeViewItemDelegate(link(), view);
    showStandardModel();
    // Qt would number the column.
    model->setHorizontalHeaderLabels({QString()});
    // Comes after the model is set, because setModel() gives the view a new selection model and
    // the connections need that one.
    SetConnections();
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    initialStyleSheet = view->styleSheet();
    customStyle = new CustomStyle(view);
    view->setStyle(customStyle);
}

void TreeView::impl::showStandardModel()
{
    TreeViewQt* view = widget();
    model = new TreeItemModel(context, view);
    view->setModel(model);
    // The view does not own its delegate, so the same one serves again after each return from
    // virtual mode. Rows count as equally high only without word wrap, since wrapped texts differ
    // in height.
    view->setItemDelegate(itemDelegate);
    // After the virtual mode the header keeps the sizing that it had there.
    view->setUniformRowHeights(!view->wordWrap());
}

void TreeView::impl::showVirtualModel()
{
    TreeViewQt* view = widget();
    virtualModel = new TreeModel(view);
    if (!virtualDelegate)
        virtualDelegate = new VirtualTreeDelegate(view);
    view->setModel(virtualModel);
    view->setItemDelegate(virtualDelegate);
    // Qt then takes the height of the first row for all rows and need not measure each node.
    view->setUniformRowHeights(true);
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A stretched last section would override ResizeToContents, and the only column is also the
    // last one.
    view->header()->setStretchLastSection(false);
}

void TreeView::impl::SetVirtualMode(bool on)
{
    // The items that are being sorted could not be forgotten.
    if (context->sorting)
        return;
    // Done while the old model and its connections are still in place, so that the removal runs as
    // it does in standard mode.
    if (on)
        RemoveAllItems(true);
    // Tested only now, because a handler of AllItemsRemoved may have changed either.
    if (!widget() || on == virtualMode)
        return;

    // The view outlives the switch, so connections left on it would report each click twice.
    // Cutting them first also keeps the reset below from reporting selection changes.
    for (const QMetaObject::Connection& connection : m_connections)
        QObject::disconnect(connection);
    // Points to a node of the model that is about to go.
    currentVirtualItem = nullptr;
    imageCache.reset();
    widget()->reset();

    // The old model goes later: this may be a handler that runs inside one of its signals.
    if (on) {
        std::exchange(model, nullptr)->deleteLater();
        showVirtualModel();
    } else {
        // Deletes the nodes now, or at the end of a running sort, instead of leaving them until
        // the model's deferred deletion.
        virtualModel->clear();
        std::exchange(virtualModel, nullptr)->deleteLater();
        showStandardModel();
    }
    SetConnections();
    virtualMode = on;
}

void TreeView::impl::SetConnections()
{
    TreeViewQt* view = widget();
    if (!virtualMode)
        view->setSelectionBehavior(QAbstractItemView::SelectItems);

    // Builds one handler for both modes from a pair of signals. The column is fitted only in
    // standard mode, since in virtual mode the header sizes itself.
    const auto reportAndFit = [this](auto forItem, auto forNode) {
        return [this, forItem, forNode](const QModelIndex& index) {
            if (fireFor(index, forItem, forNode) && standardView())
                widget()->requestColumnFit();
        };
    };
    // Assigning drops the old handles without disconnecting anything, so a caller has to
    // disconnect them beforehand.
    m_connections = {
        onSignal(view, &QTreeView::clicked, [this](const QModelIndex& index) { OnItemClick(index); }),
        onSignal(view->selectionModel(), &QItemSelectionModel::selectionChanged,
                 [this](const QItemSelection& selected, const QItemSelection& deselected) {
                     SelectionChanged(selected, deselected);
                 }),
        onSignal(view, &QTreeView::expanded, reportAndFit(&TreeView::ItemExpanded, &TreeView::VirtualItemExpanded)),
        onSignal(view, &QTreeView::collapsed, reportAndFit(&TreeView::ItemCollapsed, &TreeView::VirtualItemCollapsed)),
    };
    // Null in virtual mode; the connections below deal with QStandardItem objects only.
    if (!model)
        return;

    const auto reportDoubleClick = [this](const QModelIndex& index) {
        fire(&TreeView::ItemDoubleClicked, model->itemFromIndex(index));
    };
    // Runs before the removal, while the items can still be reached by row. Both bounds are
    // included: 2 and 4 stand for three rows.
    const auto forgetRows = [this](const QModelIndex& parent, int first, int last) {
        for (int row = first; row <= last; ++row) {
            if (QStandardItem* item = model->itemFromIndex(model->index(row, 0, parent)))
                forgetSubtree(*item);
        }
    };
    m_connections.insert(
        m_connections.end(),
        {
            onSignal(view, &QTreeView::doubleClicked, reportDoubleClick),
            onSignal(model.data(), &QAbstractItemModel::rowsAboutToBeRemoved, forgetRows),
            onSignal(model.data(), &QAbstractItemModel::rowsRemoved, [this] { widget()->requestColumnFit(); }),
        });
}

// The result tells the caller whether it may go on using the widget. An invalid index emits
// nothing, but still gives true while the widget exists.
bool TreeView::impl::fireFor(const QModelIndex& index, Signal<QStandardItem*> TreeView::*forItem,
                             Signal<VirtTreeItem*> TreeView::*forNode) const
{
    if (!widget() || !index.isValid())
        return widget() != nullptr;
    return virtualMode ? fire(forNode, TreeModel::ItemFromIndex(index)) : fire(forItem, model->itemFromIndex(index));
}

void TreeView::impl::OnItemClick(const QModelIndex& index)
{
    // Persistent, because handlers may remove the row before the index is used again. In that case
    // no item is reported, yet MultiSelectionFinished can still follow.
    const QPersistentModelIndex clicked = index;
    // Stored before the early returns, so a click that is not reported here still counts as the
    // last one.
    lastClickedIndex = clicked;
    if (!virtualMode) {
        // With Control, the press has reported the click already.
        if (hasOwnSelectionRules() && QGuiApplication::queryKeyboardModifiers() == Qt::ControlModifier)
            return;
        if (propagatesChecks() && !clickWithCheckBoxes(model->itemFromIndex(index)))
            return;
    }
    // The second signal is emitted only if the tree has survived the handlers of the first.
    if (fireFor(clicked, &TreeView::ItemClicked, &TreeView::VirtualItemClicked) && multiSelection)
        fire(&TreeView::MultiSelectionFinished);
}

TreeView::TreeView()
    : BaseGUIObject(ControlType::TreeView)
    , d(*this)
{}

std::shared_ptr<BaseImplQt> TreeView::GetBaseImpl() const
{
    return d.base();
}

void TreeView::SetVirtualMode(bool on)
{
    d->SetVirtualMode(on);
}

bool TreeView::IsVirtualModeEnabled() const
{
    return d->virtualMode;
}

void TreeView::SetUpdatesEnabled(bool enabled)
{
    // Kept apart from the widget's own state, which Qt also turns off when a parent widget's
    // updates are disabled.
    d->updatesEnabled = enabled;
    d->withWidget(&QWidget::setUpdatesEnabled, enabled);
}

void TreeView::SetHeaderLabel(const std::wstring& label)
{
    if (d->standardView())
        d->model->setHorizontalHeaderLabels({toQString(label)});
}

void TreeView::SetHeaderVisible(bool visible)
{
    if (TreeViewQt* view = d->standardView())
        view->setHeaderHidden(!visible);
}

bool TreeView::IsHeaderVisible() const
{
    // Without a widget the fallback true is negated, so the header counts as not visible.
    return !d->withWidgetOr(true, &QTreeView::isHeaderHidden);
}

} // namespace VUVUre
