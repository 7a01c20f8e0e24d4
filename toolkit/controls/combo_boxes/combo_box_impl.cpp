/*
 * Carries out the operations of a ComboBox on its Qt widget and keeps what the widget cannot hold.
 * An entry's data lives in m_itemData and the entry itself carries only a key to it, so inserting,
 * replacing and deleting have to keep the two in step. Changes to the edit field's text pass the
 * number check before they are reported, while index changes and pastes are forwarded directly.
 */
#include "toolkit/controls/combo_boxes/combo_box_impl.h"

#include "toolkit/controls/combo_boxes/combo_box_delegate.h"
#include "toolkit/core/pictures.h"
#include "toolkit/core/strings.h"

#include <QStandardItem>

#include <algorithm>
#include <utility>

namespace VUVUre {
namespace {

constexpr int kDataColumn = 0;
/// How much narrower than the box a picture is, to leave room for the arrow.
constexpr int kPictureMargin = 25;

} // namespace

ComboBox::impl::impl(ComboBox& owner)
    : ControlImpl(owner)
{
    onSignal(widget(), &QComboBox::editTextChanged, [this](const QString& text) { onEditTextChanged(text); });
    forwardSignal(qOverload<int>(&QComboBox::currentIndexChanged), &ComboBox::CurrentIndexChanged);
    forwardSignal(&ComboBoxQt::onPaste, &ComboBox::TextPasted);
    forwardSignal(&ComboBoxQt::onCurrentIndexSelected, &ComboBox::CurrentIndexSelected);
    widget()->setItemDelegate(new ItemDelegate(widget()));
}

QFont ComboBox::impl::headerFont()
{
    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    return font;
}

int ComboBox::impl::InsertItem(int index, const std::wstring& text, any data)
{
    return withWidgetOr(kNone, [&](QComboBox& box) {
        // An index outside the entries moves to the nearest end, and the row really used is
        // answered: with 3 entries, -1 gives 0 and 10 gives 3.
        const int row = std::clamp(index, 0, box.count());
        const QVariant key = data.empty() ? QVariant() : m_itemData.AddData(std::move(data), kDataColumn);
        box.insertItem(row, toQString(text), key);
        return row;
    });
}

int ComboBox::impl::InsertSeparator(int index, const std::wstring& text, any data)
{
    if (!widget())
        return kNone;
    if (text.empty()) {
        widget()->insertSeparator(index);
        return index;
    }

    const int row = InsertItem(index, text, std::move(data));
    if (QStandardItem* header = withWidget(&ComboBoxQt::item, row)) {
        // A header shows its text but cannot be chosen. It is looked up by row, since InsertItem()
        // may have moved the index.
        header->setFlags(header->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable));
        header->setData(QString(kHeaderKind), kKindRole);
        header->setFont(headerFont());
    }
    return index;
}

void ComboBox::impl::DeleteString(int index)
{
    // The key to the data is read from the entry, so this has to come before the entry is removed.
    RemoveItemData(index);
    withWidget(&QComboBox::removeItem, index);
}

void ComboBox::impl::Clear()
{
    m_itemData.RemoveAllData();
    withWidget(&QComboBox::clear);
}

void ComboBox::impl::DisableItem(int index, bool disable)
{
    QStandardItem* item = withWidget(&ComboBoxQt::item, index);
    if (!item)
        return;

    item->setEnabled(!disable);
    // A disabled entry does not stay the current one, and enabling it later does not select it
    // again.
    if (disable && index == withWidget(&QComboBox::currentIndex))
        withWidget(&QComboBox::setCurrentIndex, kNone);
}

int ComboBox::impl::keyOf(int index) const
{
    // An entry without a key, or an index without an entry, gives an invalid QVariant, which
    // toInt() turns into 0.
    return withWidget(&QComboBox::itemData, index, DataHolder::kKeyRole).toInt();
}

any ComboBox::impl::GetItemData(int index) const
{
    return m_itemData.GetData(keyOf(index), kDataColumn);
}

bool ComboBox::impl::SetItemData(int index, any data)
{
    if (!withWidget(&ComboBoxQt::item, index))
        return false;

    // The old data goes before the new key is written; afterwards it would be the new data that is
    // removed.
    RemoveItemData(index);
    withWidget(&QComboBox::setItemData, index, m_itemData.AddData(std::move(data), kDataColumn), DataHolder::kKeyRole);
    return true;
}

bool ComboBox::impl::RemoveItemData(int index)
{
    const int key = keyOf(index);
    withWidget(&QComboBox::setItemData, index, DataHolder::kRemovedKey, DataHolder::kKeyRole);
    return m_itemData.RemoveData(key);
}

void ComboBox::impl::SetEditable(bool editable)
{
    if (!editable) {
        fieldBalloon.hide();
        withWidget(&ComboBoxQt::setEditListMode, false);
    }
    withWidget(&QComboBox::setEditable, editable);
    if (field()) {
        m_previousText = toWString(widget()->currentText());
        // Qt gives a new edit field a completer of its own, so this can only follow setEditable().
        widget()->setCompleter(nullptr);
    }
}

void ComboBox::impl::setPicture(int index, const QPixmap& picture, ScalePicture scale)
{
    QComboBox* box = widget();
    if (!box || picture.isNull())
        return;

    // The first mode other than zero holds for all later pictures, whatever mode they bring.
    if (m_pictureScale == ScalePicture())
        m_pictureScale = scale;
    // A box 200 wide leaves 175 for the picture. Once a first picture has set the icon size, later
    // ones are fitted to its height.
    const QSize room(box->width() - kPictureMargin, box->iconSize().height());
    const QPixmap scaled = VUVUreUtils::ScaleBitmap(picture, m_pictureScale, room);
    if (scaled.isNull())
        return;

    if (m_pictureSize.isEmpty())
        m_pictureSize = scaled.size();
    box->setIconSize(m_pictureSize);
    box->setItemIcon(index, scaled);
}

void ComboBox::impl::onEditTextChanged(const QString& typed)
{
    std::wstring text = toWString(typed);
    numberChecker.ModifyString(text, false);
    // Writing moves the caret to the end, so an accepted text is left alone.
    if (text != toWString(typed))
        widget()->setCurrentText(toQString(text));

    if (!isProgrammaticChange())
        fire(&ComboBox::TextEdited, text);
    fire(&ComboBox::TextChanged, text);
    // std::exchange() hands over the old text while it stores the new one: a change from "ab" to
    // "abc" reports these two in that order.
    fire(&ComboBox::TextChangedFromTo, std::exchange(m_previousText, text), text);
}

} // namespace VUVUre
