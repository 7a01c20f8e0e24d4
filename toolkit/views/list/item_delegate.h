#pragma once

#include "toolkit/core/control_link.h"
#include "toolkit/views/list/list_box.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

#include <memory>
#include <string>
#include <vector>

namespace VUVUre {

class ListBoxQt;

/// Paints the cells of a ListBox, and edits them with an Edit or a ComboBox.
class ItemDelegate : public QStyledItemDelegate, public ControlLink<ListBox>
{
    Q_OBJECT

public:
    ItemDelegate(const ControlLink<ListBox>& list, ListBoxQt* table);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    /// Reports the edit. However an edit ends, Qt comes here exactly once, and before it opens the next editor.
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

    /// Cancels the open edit, if there is one.
    void CloseEditor();

private:
    struct OpenEdit {
        std::unique_ptr<BaseGUIObject> control;
        QPointer<QWidget> widget;
        QPersistentModelIndex cell;
        std::wstring oldText;
    };

    std::vector<OpenEdit>::iterator findEdit(const QWidget* editor) const;
    void reportStart(const OpenEdit& edit, ListBox::Editable editable) const;
    void reportEnd(const OpenEdit& edit) const;

    ListBoxQt& m_table;
    mutable std::vector<OpenEdit> m_edits; ///< Qt declares the operations that open and close editors const.
};

} // namespace VUVUre
