/*
 * Ties the editing of labels in a tree's standard view to the signals of the tree. The base class
 * runs the edit, while the overrides supply the editor, its position and the reports of its start
 * and end. The tree is reached through a ControlLink and may be gone by the time of a report.
 */
#pragma once

#include "toolkit/core/control_link.h"
#include "toolkit/views/editing_delegate.h"
#include "toolkit/views/tree/tree_view.h"

namespace VUVUre {

class TreeViewQt;

/// The delegate of a TreeView's standard mode. It edits a label with an Edit.
class TreeViewItemDelegate : public EditingDelegate, public ControlLink<TreeView>
{
    Q_OBJECT

public:
    TreeViewItemDelegate(const ControlLink<TreeView>& tree, TreeViewQt* view);

    QWidget* createEditor(QWidget* viewport, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    // Takes the check box away from items that the user cannot check.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    void reportStart(const OpenEdit& edit) const override;
    void reportEnd(const OpenEdit& edit) const override;

    // Held by reference, so the view must outlive every use of the delegate.
    TreeViewQt& m_view;
};

} // namespace VUVUre
