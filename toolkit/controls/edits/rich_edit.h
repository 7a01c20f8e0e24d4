#pragma once

#include "toolkit/controls/edits/text_area_types.h"
#include "toolkit/core/control.h"

#include <memory>
#include <string>

namespace VUVUre {

/// An editor whose selection can be given a character format. Forms call it "QTextEdit".
///
/// Text goes in and out as plain text. At first lines do not wrap, and what is pasted loses its format.
class RichEdit : public BaseGUIObject
{
public:
    class impl;
    using flag = TextAreaStyle;
    using Selection = TextSelection;

    struct CharFormat_ {
        static constexpr int kUnset = -1;
        enum Effect : int { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };

        int size = kUnset;  ///< In points.
        int color = kUnset; ///< 0xRRGGBB.
        int flags = 0;      ///< A combination of Effect.
        std::wstring face;  ///< Empty is unset.
    };

    /// Any change of the text or of its format.
    Signal<> TextChanged;
    /// Emitted just before TextChanged, unless SetText() made the change.
    Signal<> TextEdited;

    RichEdit();

    void SetText(const std::wstring& text);
    std::wstring GetText() const;

    // These three work as those of MultiLineEdit.
    void SetStyle(flag remove, flag add);
    Selection GetSel() const;
    void SetSel(Selection selection);

    /// Whether text that is pasted or dropped keeps its format.
    bool acceptRichText() const;
    void setAcceptRichText(bool accept);

    /// The format at the cursor. A size or a colour that was never set reads as 0.
    CharFormat_ GetSelectionCharFormat() const;
    /// Replaces the whole format of the selection, if there is one: what `format` leaves unset returns to its default.
    void SetSelectionCharFormat(const CharFormat_& format);

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
