#pragma once

#include "toolkit/core/control.h"
#include "toolkit/views/any.h"

#include <memory>
#include <string>

class QComboBox;

namespace VUVUre {

/// A drop-down list with an optional edit field. Forms call it "QComboBox".
///
///     paper->AddSeparator(L"Metric", {});
///     paper->SetCurSel(paper->AddItem(L"A4", PaperSize::A4));
class ComboBox : public BaseGUIObject
{
public:
    class impl;

    /// The index that stands for no entry.
    static constexpr int kNone = -1;

    Signal<int> CurrentIndexChanged;
    /// Any change of the edit field, with the text that the number filter has left. When the filter corrects a
    /// change, this signal and the next two are emitted twice.
    Signal<std::wstring> TextChanged;
    /// Emitted just before TextChanged, unless SetCurrentText() made the change. SetCurSel() does emit it.
    Signal<std::wstring> TextEdited;
    /// The previous and the new text, just after TextChanged.
    Signal<std::wstring, std::wstring> TextChangedFromTo;
    /// The whole text of the edit field, after a paste.
    Signal<std::wstring> TextPasted;
    /// The Up or Down key has left an entry current that can be selected.
    Signal<int> CurrentIndexSelected;

    ComboBox();

    /// The widget, or null when it is gone.
    QComboBox* GetWndPtr() const;

    using BaseGUIObject::Enable;
    /// Switches the widget and everything inside it.
    virtual void Enable(bool enable);

    // Entries

    virtual int AddItem(const std::wstring& text, any data);
    /// An index outside the list means its nearer end. Gives the index that the entry got.
    virtual int InsertItem(int index, const std::wstring& text, any data);
    virtual int AddSeparator(const std::wstring& text, any data);
    /// Inserts a header or, for an empty text, a line, which keeps no data. Gives `index` as it was passed.
    virtual int InsertSeparator(int index, const std::wstring& text, any data);
    void DeleteString(int index);
    virtual void Clear();
    /// -1 when the widget is gone.
    virtual int Count() const;
    virtual std::wstring GetItemText(int index) const;
    /// The first entry after `start` that begins with the text, in any letter case. The search wraps around.
    virtual int FindString(const std::wstring& text, int start) const;
    /// Disabling the current entry leaves none current.
    void DisableItem(int index, bool disable);
    bool IsItemDisabled(int index) const;

    virtual any GetItemData(int index) const;
    /// False when there is no such entry.
    virtual bool SetItemData(int index, any data);
    /// False when the entry had no data.
    virtual bool RemoveItemData(int index);

    // The current entry and the list

    virtual void SetCurSel(int index);
    virtual int GetCurSel() const;
    virtual std::wstring CurrentText() const;
    /// Replaces the text of the edit field; without one, selects the first entry that has this text.
    virtual void SetCurrentText(const std::wstring& text);
    virtual void ShowDropDown(bool show);
    bool GetDroppedState() const;
    virtual void SetMaxVisibleItems(int count);
    virtual int GetMaxVisibleItems() const;
    /// From now on the ideal width follows the widest entry.
    virtual void AdjustItemWidth();

    // The edit field. Without one, setters do nothing and getters answer -1 or false. Positions count UTF-16 units.

    /// Also turns completion off.
    void SetEditable(bool editable);
    /// Paints a sunken edit panel inside the frame, for as long as the edit field stays.
    void EnableEditListMode(bool on);
    /// Completes what is typed from the entries, in any letter case.
    virtual void SetAutoComplete(bool on);
    virtual bool IsAutoComplete() const;
    /// Allows only integers; see OnlyNumChecker. It may be called before there is an edit field.
    virtual void OnlyNumbers(bool on, int min, int max);
    void SetAddToListOnEnterKey(bool add);
    virtual void SetEditSel(int start, int length);
    virtual int SelectionStart() const;
    virtual int SelectionLength() const;
    /// Also takes the focus.
    virtual void SetCaretPosition(int position);
    virtual int GetCaretPosition() const;
    /// See FieldBalloon.
    bool ShowBalloonTip(const std::wstring& title, const std::wstring& text, BalloonTipIconType icon);
    bool HideBalloonTip();

    // Fonts

    /// Fields that are not set come from the application's font, and not from the present one.
    void SetFont(const FontData& font);
    /// Fields that are not set stay as they are. The whole box takes the font when the entry becomes current.
    void SetItemFont(int index, const FontData& font);
    /// An effect that is off reads as not set, as does everything for an entry without a font of its own.
    FontData GetItemFont(int index) const;

    // Pictures. The first one fixes the scaling mode and the size of all. The height of `size` chooses among the
    // pictures of an icon, and a picture that does not decode changes nothing.

    virtual void AddPicture(int index, const std::wstring& path, ScalePicture scale, Size size, BitmapType kind);
    /// Null `data` removes the entry's picture.
    virtual void AddPicture(int index, const unsigned char* data, int length, ImageTypes type, ScalePicture scale,
                            Size size, BitmapType kind);

    // Colours, as 0xRRGGBB

    virtual void SetTextColor(unsigned int color);
    virtual void SetSelectedItemTextColor(unsigned int color);

    // The rest of the look is the style's: these four change nothing.
    virtual void SetBackgroundColor(unsigned int first, unsigned int second);
    virtual void SetDropDownButtonBackgroundColor(unsigned int color);
    virtual void ResetDropDownButtonBackgroundColor();
    void SetBorderRadius(int radius);

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
