#pragma once

#include "toolkit/controls/edits/text_area_types.h"
#include "toolkit/core/control.h"

#include <cstdint>
#include <memory>
#include <string>

namespace VUVUre {

/// An editor for several lines of plain text. Forms call it "QPlainTextEdit".
class MultiLineEdit : public BaseGUIObject
{
public:
    class impl;
    using flag = TextAreaStyle;
    using Selection = TextSelection;

    enum class ScrollBarPolicy : std::int32_t { AsNeeded = 0, AlwaysOff = 1, AlwaysOn = 2 };

    /// The text has become a different one.
    Signal<> TextChanged;
    /// Emitted just before TextChanged, unless SetText() made the change.
    Signal<> TextEdited;
    Signal<> FocusLost;

    MultiLineEdit();

    void SetText(const std::wstring& text);
    std::wstring GetText() const;

    /// A style that is in both arguments ends up removed.
    void SetStyle(flag remove, flag add);
    /// For the vertical scroll bar.
    void SetScrollBarPolicy(ScrollBarPolicy policy);
    /// From now on the height follows the number of lines, wrapped ones included.
    void SetAdaptiveHeight(bool on);

    Selection GetSel() const;
    /// A negative position other than Selection::kEndOfText does nothing. An end before the start selects nothing.
    void SetSel(Selection selection);

    /// Cuts typed and pasted text so that no more than `characters` remain. Zero or less keeps the present limit.
    void SetLimitText(int characters);

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
