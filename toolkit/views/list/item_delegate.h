#pragma once

#include "toolkit/core/control_link.h"
#include "toolkit/views/editing_delegate.h"
#include "toolkit/views/list/list_box.h"

namespace VUVUre {

class ListBoxQt;

/// Paints the cells of a ListBox, and edits them with an Edit or a ComboBox.
class ItemDelegate : public EditingDelegate, public ControlLink<ListBox>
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

private:
    void reportStart(const OpenEdit& edit) const override;
    void reportEnd(const OpenEdit& edit) const override;

    ListBoxQt& m_table;
};

} // namespace VUVUre
