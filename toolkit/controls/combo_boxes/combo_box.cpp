/*
 * Carries the public calls of a drop-down list over to its implementation object and the Qt widget
 * behind it. Calls on entries go to `d`, or directly to a `QComboBox` method through
 * `withWidget()`. Calls on the edit field first ask `d->field()` and fall back to doing nothing or
 * to -1 or false, because a box that is not editable has no field. Adding an entry or separator is
 * an insertion at `Count()`.
 */
#include "toolkit/controls/combo_boxes/combo_box.h"

#include "toolkit/controls/combo_boxes/combo_box_impl.h"
#include "toolkit/controls/edits/text_field.h"
#include "toolkit/core/strings.h"

#include <QCompleter>
#include <QStandardItem>

#include <utility>

namespace VUVUre {

ComboBox::ComboBox()
    : BaseGUIObject(ControlType::ComboBox)
    , d(*this)
{}

QComboBox* ComboBox::GetWndPtr() const
{
    return d->widget();
}

void ComboBox::Enable(bool enable)
{
    Enable(enable, true);
}

int ComboBox::AddItem(const std::wstring& text, any data)
{
    return InsertItem(Count(), text, std::move(data));
}

int ComboBox::InsertItem(int index, const std::wstring& text, any data)
{
    return d->InsertItem(index, text, std::move(data));
}

int ComboBox::AddSeparator(const std::wstring& text, any data)
{
    return InsertSeparator(Count(), text, std::move(data));
}

int ComboBox::InsertSeparator(int index, const std::wstring& text, any data)
{
    return d->InsertSeparator(index, text, std::move(data));
}

void ComboBox::DeleteString(int index)
{
    d->DeleteString(index);
}

void ComboBox::Clear()
{
    d->Clear();
}

int ComboBox::Count() const
{
    return d->withWidgetOr(-1, &QComboBox::count);
}

std::wstring ComboBox::GetItemText(int index) const
{
    return toWString(d->withWidget(&QComboBox::itemText, index));
}

int ComboBox::FindString(const std::wstring& text, int start) const
{
    const QString prefix = toQString(text);
    const int count = Count();
    // The search begins just after `start` and reaches `start` itself last: with 5 entries and
    // `start` 2 the order is 3, 4, 0, 1, 2. A `start` outside the list begins at 0.
    const int first = start >= 0 && start < count ? start + 1 : 0;
    // With a count of 0 or -1 the loop body never runs, so the remainder below is never taken by
    // zero. An empty text matches the first entry looked at, since every string starts with it.
    for (int step = 0; step < count; ++step) {
        const int index = (first + step) % count;
        if (d->withWidget(&QComboBox::itemText, index).startsWith(prefix, Qt::CaseInsensitive))
            return index;
    }
    return kNone;
}

void ComboBox::DisableItem(int index, bool disable)
{
    d->DisableItem(index, disable);
}

bool ComboBox::IsItemDisabled(int index) const
{
    const QStandardItem* item = d->withWidget(&ComboBoxQt::item, index);
    // An index without an item reads as not disabled.
    return item && !item->isEnabled();
}

any ComboBox::GetItemData(int index) const
{
    return d->GetItemData(index);
}

bool ComboBox::SetItemData(int index, any data)
{
    return d->SetItemData(index, std::move(data));
}

bool ComboBox::RemoveItemData(int index)
{
    return d->RemoveItemData(index);
}

void ComboBox::SetCurSel(int index)
{
    // Qt takes -1 as a request to leave no entry current.
    d->withWidget(&QComboBox::setCurrentIndex, index);
}

int ComboBox::GetCurSel() const
{
    return d->withWidgetOr(kNone, &QComboBox::currentIndex);
}

std::wstring ComboBox::CurrentText() const
{
    return toWString(d->withWidget(&QComboBox::currentText));
}

void ComboBox::SetCurrentText(const std::wstring& text)
{
    d->changeWidget(&QComboBox::setCurrentText, toQString(text));
}

void ComboBox::ShowDropDown(bool show)
{
    // Acts only on a real change, so asking for the state that the list is already in does
    // nothing.
    if (show != GetDroppedState())
        d->withWidget(show ? &QComboBox::showPopup : &QComboBox::hidePopup);
}

bool ComboBox::GetDroppedState() const
{
    return d->withWidget(&ComboBoxQt::isPopupShown);
}

void ComboBox::SetMaxVisibleItems(int count)
{
    d->withWidget(&QComboBox::setMaxVisibleItems, count);
}

int ComboBox::GetMaxVisibleItems() const
{
    return d->withWidget(&QComboBox::maxVisibleItems);
}

void ComboBox::AdjustItemWidth()
{
    d->withWidget(&QComboBox::setSizeAdjustPolicy, QComboBox::AdjustToContents);
}

void ComboBox::SetEditable(bool editable)
{
    d->SetEditable(editable);
}

void ComboBox::EnableEditListMode(bool on)
{
    // The field is part of the widget, so finding one also means that `widget()` can be
    // dereferenced here.
    if (d->field())
        d->widget()->setEditListMode(on);
}

void ComboBox::SetAutoComplete(bool on)
{
    QLineEdit* field = d->field();
    if (!field)
        return;

    // Left null when `on` is false, which makes `setCompleter()` below switch completion off.
    QCompleter* completer = nullptr;
    if (on) {
        // The field deletes a completer that is its child when it gets another.
        completer = new QCompleter(d->widget()->model(), field);
        // Inline completion writes the rest of the match into the field as selected text and opens
        // no popup. The completer reads the box's own model, so entries added later are offered
        // too.
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::InlineCompletion);
    }
    d->widget()->setCompleter(completer);
}

bool ComboBox::IsAutoComplete() const
{
    // No separate flag is kept: the answer is whether the field has a completer at this moment, so
    // it follows whatever replaces the field or its completer.
    return d->withWidget(&QComboBox::completer) != nullptr;
}

void ComboBox::OnlyNumbers(bool on, int min, int max)
{
    // The limits go to the checker and not to the field, which is why no field is needed yet.
    d->numberChecker.setIntegerMode(on, min, max, {});
}

void ComboBox::SetAddToListOnEnterKey(bool add)
{
    // The field is looked for at the time of the call. Without one the policy becomes `NoInsert`,
    // and it does not change by itself when the box is made editable later, so call
    // `SetEditable()` first.
    d->withWidget(&QComboBox::setInsertPolicy, add && d->field() ? QComboBox::InsertAtBottom : QComboBox::NoInsert);
}

void ComboBox::SetEditSel(int start, int length)
{
    // The end is computed in 64 bits because callers may pass a huge length to mean the rest of
    // the text: 5 + 2147483647 does not fit an `int`. A negative start is ignored.
    if (QLineEdit* field = d->field(); field && start >= 0)
        selectRange(*field, start, qint64{start} + length);
}

int ComboBox::SelectionStart() const
{
    return d->field() ? d->field()->selectionStart() : -1;
}

int ComboBox::SelectionLength() const
{
    return d->field() ? d->field()->selectionLength() : -1;
}

void ComboBox::SetCaretPosition(int position)
{
    if (QLineEdit* field = d->field()) {
        field->setCursorPosition(characterBoundary(field->text(), position));
        d->widget()->setFocus();
    }
}

int ComboBox::GetCaretPosition() const
{
    return d->field() ? d->field()->cursorPosition() : -1;
}

bool ComboBox::ShowBalloonTip(const std::wstring& title, const std::wstring& text, BalloonTipIconType icon)
{
    return d->fieldBalloon.show(d->field(), title, text, icon);
}

bool ComboBox::HideBalloonTip()
{
    return d->field() && d->fieldBalloon.hide();
}

std::shared_ptr<BaseImplQt> ComboBox::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre
