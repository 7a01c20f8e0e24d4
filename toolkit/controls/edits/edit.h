#pragma once

#include "toolkit/core/control.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QLineEdit;

namespace VUVUre {

enum class PasswordMode : std::int32_t { Off = 0, On = 1 };

/// A text field of one line, which can be limited to numbers and keep a suffix. Forms call it "QLineEdit".
///
///     width->OnlyNumbers(true, 0, 999, digitsOnlyHint, rangeHint);
///     width->SetText(L"210");
///     width->SetSuffix(L" mm");
///
/// A menu given to InsertContextMenu() replaces the standard one. Positions count UTF-16 units.
class Edit : public BaseGUIObject
{
public:
    class impl;

    Signal<> ExtendedButtonClicked;
    /// Any change of the text. A corrected change is reported twice: the corrected text first, the rejected one last.
    Signal<std::wstring> TextChanged;
    /// A change by the user, before it is corrected and before TextChanged.
    Signal<std::wstring> TextEdited;
    Signal<> FocusLost;
    /// Emitted before any menu opens.
    Signal<> ContextMenuRequested;
    /// The clipboard's text, before it is inserted.
    Signal<std::wstring> TextPasted;

    Edit();

    /// The widget, or null when it is gone.
    QLineEdit* GetWndPtr() const;

    // Text

    /// Leaves the cursor at the start. While there is a suffix, only an empty text is accepted.
    void SetText(const std::wstring& text);
    /// The text with its suffix.
    std::wstring GetText() const;
    void SetPlaceHolderText(const std::wstring& text);
    /// Keeps `suffix` after the text. A change that damages it, or is made behind it, is taken back.
    void SetSuffix(const std::wstring& suffix);
    virtual void SetLimitText(int length);
    virtual void SetReadOnly(bool readOnly);
    virtual bool IsReadOnly() const;
    void SetPasswordMode(PasswordMode mode);
    PasswordMode GetPasswordMode() const;

    // Number filter; see OnlyNumChecker. Each hint may be null.

    virtual void OnlyNumbers(bool on, int min, int max, std::shared_ptr<PromptsPopup> invalidHint,
                             std::shared_ptr<PromptsPopup> rangeHint);
    virtual void OnlyNumbers(bool on, double min, double max, std::shared_ptr<PromptsPopup> invalidHint, int precision);
    virtual void OnlyNumbers(bool on, double min, double max, std::shared_ptr<PromptsPopup> invalidHint,
                             std::shared_ptr<PromptsPopup> rangeHint, int precision);
    /// 0 when the filter is off, 1 for integers and 2 for decimals.
    int IsSetOnlyNumbers() const;

    // Completion

    /// Offers the words that begin with what was typed, in any letter case.
    void SetAutoComplete(const std::vector<std::wstring>& words);
    /// Does nothing before SetAutoComplete().
    void EnableAutoComplete(bool on);

    // Focus, cursor and selection

    virtual void SetFocus();
    /// Also takes the focus.
    virtual void SetSelectAll();
    /// Also takes the focus. A negative position does nothing.
    void SetCursorPosition(int position);
    int GetCursorPosition() const;
    void SetSelection(int start, int end);
    /// -1 when nothing is selected.
    int SelectionStart() const;
    int SelectionLength() const;

    // Look. Colours are 0xRRGGBB.

    virtual void SetTextAlign(TextAlign align);
    void SetFrameMode(bool framed);
    bool GetFrameMode() const;
    virtual void SetBackgroundColor(int color);
    virtual void SetTextColor(int color);
    /// Both getters answer with what either of the two setters was given last; -1 before that.
    virtual int GetBackgroundColor() const;
    virtual int GetTextColor() const;
    virtual void SetPlaceHolderTextColor(RGBColor color);
    /// Replaces the widget's style sheet.
    void SetBorderColor(unsigned int color);
    /// The corners are the style's: this changes nothing.
    void SetBorderRadius(int radius);

    // Trailing button

    /// Adds the button, with the icons in the two files. Only the first call counts.
    void EnableExtendedButton(const std::wstring& normalIcon, const std::wstring& hoverIcon);
    void ExtendedButtonSetImage(const std::wstring& normalIcon, const std::wstring& hoverIcon);
    /// Replaces one of the two icons. Bytes that do not decode leave it as it is.
    void ExtendedButtonSetImage(const unsigned char* data, int size, ImageTypes type, bool hover);

    // Balloon tip; see FieldBalloon. Both answer true as long as the widget exists.

    bool ShowBalloonTip(const std::wstring& title, const std::wstring& text, BalloonTipIconType icon);
    bool HideBalloonTip();

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
