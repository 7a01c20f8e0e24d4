#pragma once

#include "toolkit/core/control.h"

#include <memory>
#include <string>

namespace VUVUre {

class HyperLinkElementImpl;

/// A link that reports its clicks, or opens its URL in the browser. Forms call it "HyperLinkElement".
///
/// A new text, URL or underline shows once the link is next shown, entered or left. The rest shows at once.
class HyperLinkElement : public BaseGUIObject
{
public:
    using impl = HyperLinkElementImpl;

    /// The link was clicked, or its mnemonic typed, and it does not open its URL itself.
    Signal<> Clicked;

    HyperLinkElement();

    void SetURL(const std::wstring& url);
    std::wstring GetURL() const;

    /// The text is markup, in which "&" marks a mnemonic. While it is empty, the form's text is taken.
    void SetText(const std::wstring& text);
    std::wstring GetText() const;

    /// With true, as at first, a click emits Clicked. With false it opens the URL.
    void SetbDefaultClickProcess(bool reportClicks);

    /// The alpha bytes count.
    void SetColors(RGBColor link, RGBColor visited, RGBColor hover);
    RGBColor GetLinkColor() const;
    RGBColor GetVisitedColor() const;
    RGBColor GetHoverColor() const;

    /// Any press of the mouse on the label marks it as visited.
    void SetVisited(bool visited);
    bool GetVisited() const;

    /// Under the mouse the link is underlined whatever this says.
    void SetUnderline(bool underline);
    bool GetUnderline() const;

    /// Places the widget under `parent`, which is not recorded as the parent window.
    bool Create(QWidget* parent) override;
    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
