#include "toolkit/views/tree/item_delegate.h"

#include "toolkit/controls/edits/edit.h"
#include "toolkit/views/tree/tree_impl.h"

#include <QLineEdit>

#include <utility>

namespace VUVUre {
namespace {

/// How far the editor reaches beyond the row on each side.
constexpr int kEditorOverhang = 1;

} // namespace

TreeViewItemDelegate::TreeViewItemDelegate(ControlLink<TreeView> tree, QWidget* view)
    : QStyledItemDelegate(view)
    , m_tree(std::move(tree))
{}

Edit* TreeViewItemDelegate::editorOf(const QModelIndex& index) const
{
    return index.isValid() && m_editedIndex == index ? m_editor.get() : nullptr;
}

void TreeViewItemDelegate::closeOpenEditor()
{
    if (const Edit* editor = editorOf(m_editedIndex))
        Q_EMIT closeEditor(editor->GetWndPtr(), NoHint);
}

void TreeViewItemDelegate::releaseEditor()
{
    // Tab, or a handler, may have opened the next editor already.
    if (!m_editedIndex.isValid())
        m_editor.reset();
}

QWidget* TreeViewItemDelegate::createEditor(QWidget* viewport, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;

    const auto editor = std::make_shared<Edit>();
    m_editor = editor;
    m_editedIndex = index;
    editor->Create(viewport->parentWidget());
    QLineEdit* field = editor->GetWndPtr();
    field->setFixedSize(viewport->width() - option.rect.left() + 2 * kEditorOverhang,
                        option.rect.height() + 2 * kEditorOverhang);
    field->setFont(option.font);

    if (const auto tree = m_tree.ownerImpl()) {
        const ItemRef item = tree->widget()->itemOf(index);
        tree->editItem = item;
        if (tree->fire(&TreeView::EditStarted, item.get()) && item)
            tree->fire(&TreeView::EditorCreated, item.get(), editor.get());
        if (!item)
            delete editor->GetWndPtr();
    }
    return editor->GetWndPtr();
}

void TreeViewItemDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    if (m_editor && m_editor->GetWndPtr() == editor)
        m_editedIndex = QModelIndex();
    QStyledItemDelegate::destroyEditor(editor, index);
}

void TreeViewItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* field = qobject_cast<QLineEdit*>(editor); field && index.isValid())
        field->setText(index.data(Qt::EditRole).toString());
}

void TreeViewItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                const QModelIndex&) const
{
    // The row is given in the viewport, but the editor is a child of the view.
    const QWidget* viewport = static_cast<QTreeView*>(parent())->viewport();
    editor->move(viewport->mapToParent(option.rect.topLeft()) - QPoint(kEditorOverhang, kEditorOverhang));
}

void TreeViewItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Qt shows a box for every item that has a check state.
    if (!index.flags().testFlag(Qt::ItemIsUserCheckable))
        option->features.setFlag(QStyleOptionViewItem::HasCheckIndicator, false);
}

} // namespace VUVUre
