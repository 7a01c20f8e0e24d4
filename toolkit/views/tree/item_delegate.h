#pragma once

#include "toolkit/core/control_link.h"
#include "toolkit/views/tree/tree_view.h"

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

#include <memory>

namespace VUVUre {

/// The delegate of a TreeView's standard mode. It edits a label with the toolkit's own Edit.
class TreeViewItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    TreeViewItemDelegate(ControlLink<TreeView> tree, QWidget* view);

    /// The open editor, if it is that of `index`.
    Edit* editorOf(const QModelIndex& index) const;
    /// Closes the open editor without saving its text.
    void closeOpenEditor();
    /// Destroys the Edit of an editor that has closed.
    void releaseEditor();

    QWidget* createEditor(QWidget* viewport, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    ControlLink<TreeView> m_tree;
    mutable std::shared_ptr<Edit> m_editor;
    mutable QPersistentModelIndex m_editedIndex; ///< Valid while the editor is open.
};

} // namespace VUVUre
