#pragma once

#include "toolkit/core/control.h"

#include <memory>
#include <string>

class QLabel;

namespace VUVUre {

/// Shows a text, a picture or a movie, whichever it was given last. Forms call it "QLabel".
class Label : public BaseGUIObject
{
public:
    class impl;

    Label();

    /// The widget, or null when it is gone.
    QLabel* GetWndPtr() const;

    /// A text that looks like markup is shown as rich text.
    void SetText(const std::wstring& text);
    /// The text as it was given, uncut. With a line spacing of 0 it comes inside the markup that carries the spacing.
    std::wstring GetText() const;
    void SetToolTip(const std::wstring& text);
    std::wstring GetToolTip() const;

    virtual void SetFont(const FontData& font);
    virtual FontData GetFont() const;

    /// Also drops the vertical alignment.
    virtual void SetTextAlign(TextAlign align);
    virtual TextAlign GetTextAlign() const;
    /// Only adds to the alignment: once centred, the label stays so until SetTextAlign().
    virtual void SetVCenter(bool center);
    virtual bool GetVCenter() const;

    /// Wrapping and the ellipsis exclude each other: turning one on turns the other off.
    void SetWordWrap(bool wrap);
    /// Cuts each text to the width that the label has when it is given the text.
    void TruncateTextToEllipses(bool truncate);
    /// The line height in percent. A negative one holds for later texts only: the present text keeps its markup.
    void SetLineSpacing(int percent);

    // Colours are 0xRRGGBB, and read as -1 until they are set. A disabled label pales its text colour.

    virtual void SetBackgroundColor(int color);
    virtual int GetBackgroundColor() const;
    virtual void SetTextColor(int color);
    virtual int GetTextColor() const;
    void SetBorder();

    // Pictures are centred, and one that cannot be read changes nothing. They are scaled to the label's present size,
    // but stretched to its ideal size. `iconSize` chooses among the pictures of an icon; 0 takes the label's shorter
    // side. A GIF stands at its first frame until PlayGif().

    virtual void LoadPicture(const std::wstring& path, ScalePicture scale, int iconSize);
    /// Null data clears the label.
    virtual void LoadPicture(const unsigned char* data, int length, ImageTypes type, ScalePicture scale, int iconSize);
    /// Both answer false when the label shows no movie.
    virtual bool PlayGif();
    virtual bool StopGif();
    /// Shows the text as a picture of the label's present size.
    virtual void DrawTxt(const std::wstring& text);

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
