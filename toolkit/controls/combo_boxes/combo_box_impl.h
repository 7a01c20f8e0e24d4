#pragma once

#include "toolkit/controls/combo_boxes/combo_box.h"
#include "toolkit/controls/combo_boxes/combo_box_qt.h"
#include "toolkit/controls/edits/field_balloon.h"
#include "toolkit/controls/edits/only_num_checker.h"
#include "toolkit/core/control_impl.h"
#include "toolkit/views/data_holder.h"

#include <QLineEdit>
#include <QPixmap>

#include <string>

namespace VUVUre {

/// The state of a ComboBox, and those of its operations that take several steps.
class ComboBox::impl : public ControlImpl<ComboBox, ComboBoxQt>
{
public:
    class ItemDelegate;

    /// The role that marks the entries that are no plain ones, and its values. Qt itself writes the separator's.
    static constexpr int kKindRole = Qt::AccessibleDescriptionRole;
    static constexpr char kHeaderKind[] = "header";
    static constexpr char kSeparatorKind[] = "separator";

    explicit impl(ComboBox& owner);

    static QFont headerFont();

    /// The edit field; null when there is none.
    QLineEdit* field() const { return withWidget(&QComboBox::lineEdit); }

    int InsertItem(int index, const std::wstring& text, any data);
    int InsertSeparator(int index, const std::wstring& text, any data);
    void DeleteString(int index);
    void Clear();
    void DisableItem(int index, bool disable);

    any GetItemData(int index) const;
    bool SetItemData(int index, any data);
    bool RemoveItemData(int index);

    void SetEditable(bool editable);
    void setPicture(int index, const QPixmap& picture, ScalePicture scale);

    OnlyNumChecker numberChecker;
    FieldBalloon fieldBalloon;

private:
    int keyOf(int index) const;
    void onEditTextChanged(const QString& typed);

    DataHolder m_itemData;
    ScalePicture m_pictureScale{}; ///< Zero, which is no mode, until a picture brings one.
    QSize m_pictureSize;
    std::wstring m_previousText;
};

} // namespace VUVUre
